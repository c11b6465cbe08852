/*
 * Builds the window of a lost level once and fills its title anew at each enable, from the
 * session's state. Its button does not leave the level itself: it hides the panel, and the quit
 * follows the level-end event.
 */
#include "rules/hud/loss_screen.h"

#include "board/scene/c_panel.h"
#include "board/scene/match3_scene.h"
#include "board/scene/session_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/widgets/layout.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/target_panel.h"
#include "rules/hud/curtain.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void LossScreen::Build(Node& parent) {
  Node& page = AddLevelPanel(parent, "Loss Screen", {"Lose"});
  page.Add<LossScreen>();
  AddCurtain(page, "Curtain");
  Node& frame = Kit::AddWindowFrame(page, {.size = {1100, 760}, .closeButton = false});
  Kit::AddLabel(frame, "Caption", {{0, 205}, {900, 70}}, Style::kCaption.Sized(48),
                {"goals_missing", "Still to go:"});
  Node& well = Kit::AddSurface(frame, "Targets", {{0, 15}, {940, 290}}, Surface::Inset);
  well.Add<GridLayout>(TargetCounter::kSize, Vec2{20, 0});
  well.Add<TargetPanelPreview>(PreviewType::Current);
  Kit::AddButton(frame, "giveup", {{0, 145}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green,
                 {"level_go_home", "Decorate"});
}

void LossScreen::OnEnable() {
  // A loss with moves still left can only mean here that no match was possible, so the limit alone
  // picks the title.
  Kit::TitleOf(GetNode().Child("Frame"))
      .Show(SessionInfo::current->OutOfLimit() ? Phrase("out_of_moves", "Out of moves!")
                                               : Phrase("no_more_matches", "No more matches!"));
}

// The rule ends the level once this panel is gone.
void LossScreen::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  // Subscribed before the panel is hidden, so that the event cannot come too early. CallLater
  // takes Quit out of the event's own dispatch.
  Project::onLevelEnd.Subscribe(*this, [this] { CallLater(0, [] { SessionAssistant::main->Quit(); }); });
  GetNode().Require<CPanel>().SetVisible(false, true);
}

}  // namespace tilenook
