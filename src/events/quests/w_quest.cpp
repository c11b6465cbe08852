/*
 * Builds the pop-up for the quest that its path selects and opens that quest's view beside the
 * frame. Closing runs through the view: CloseThis slides it out and closes the window, after which
 * OnWindowClosed brings back the hub's interface.
 */
#include "events/quests/w_quest.h"

#include "decor/decor_scene_controller.h"
#include "events/quests/quest_look.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/quest_view.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

QuestType WQuest::Quest() const {
  return Controller().path == kMondayPath ? QuestType::ZuvaruVuvoda : QuestType::DaruvezIdadidero;
}

void WQuest::Build(Node& root) {
  // The window's own back handling is off, so that OnUpdate can send the back key through
  // OnButtonClick and the view slides out as well.
  Controller().closableByPressingBack = false;
  Node& frame = Kit::AddWindowFrame(
      root, {.size = {1160, 740}, .title = {"quest_title", "Win in a Row!"}, .at = {-220, -20}});

  Node& well = Kit::AddSurface(frame, "Well", {{260, 55}, {370, 370}, Anchor::kLeft}, Surface::Inset);
  Kit::AddRays(well, "Rays", {.size = {380, 380}});
  Node& prize = Kit::AddGroup(well, "Top Prize", {{0, 10}});
  QuestLook::BuildPillow(prize);
  // Shows the last step's rewards, whatever step the player is on.
  QuestLook::LayOutRewards(prize.Child("Boosters"), QuestRewards(Quest(), QuestTotalSteps(Quest())));

  Kit::AddLabel(frame, "Description", {{195, 55}, {610, 370}}, Style::kBody)
      .Show(QuestLook::HelpText(Quest()));
  Kit::AddButton(frame, "ok", {{0, -235}, {420, 140}}, Tone::Green, {"got_it", "Got it!"});
}

void WQuest::OnWindowOpen() {
  QuestManagerV2::hasShowPopUp[Quest()] = true;
  view = QuestView::ShowIn(GetNode(), Quest(), true);
}

void WQuest::OnUpdate() {
  if (ConsumeBackKey()) OnButtonClick("close");
}

// Whichever button is pressed, the pop-up closes, so the name is ignored.
void WQuest::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  if (view) view->CloseThis();
}

void WQuest::OnWindowClosed() {
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

}  // namespace tilenook
