/*
 * Shows a card about the booster in hand over a dim veil and turns a borrowed button into the way
 * to cancel. Build creates the hint hidden and fills the references that the other methods use.
 * SetMessage fills the card from the session, while Show and Hide switch the node around their
 * clips. SetCancelBtn keeps the button's own action until ResetCancelBtn puts it back.
 */
#include "rules/boosters/booster_ui.h"

#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "frame/core.h"
#include "progression/amulets_manager.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/boosters/booster_tutorial.h"
#include "rules/boosters/i_booster.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

constexpr float kShowSeconds = 0.22f;
constexpr float kHideSeconds = 0.12f;
constexpr int kOrder = 8;  // over the buttons, under the board
const Vec2 kVeilOverhang{400, 400};
const Vec2 kCardAt{-212, -170};

void SetLayer(Node& button, const char* layer) {
  for (Canvas* canvas : button.GetAllInChildren<Canvas>(Search::All)) canvas->sortingLayer = layer;
}

std::vector<Clip> Clips() {
  return {Clip("BoosterInfoShow")
              .Alpha("", {{0, 0}, {kShowSeconds, 1, Ease::OutCubic}})
              .Scale("Card", {{0, 0.7f}, {kShowSeconds, 1, Ease::OutBack}}),
          Clip("BoosterInfoHide").Alpha("", {{0, 1}, {kHideSeconds, 0}})};
}

}  // namespace

void BoosterUI::Build(Node& parent) {
  Node& node = Kit::AddLayer(parent, "Booster Hint");
  node.SetActive(false);
  node.Add<Canvas>("UI Canvas", kOrder);
  node.Add<CanvasGroup>();
  auto& hint = node.Add<BoosterUI>();
  hint.anim = node.Add<ClipPlayer>(Clips());
  // Unscaled, so the clips keep their pace whatever the game's time scale is.
  hint.anim->unscaled = true;
  Kit::AddLayer(node, "Veil").Add<Image>(Palette::kNight.WithAlpha(0.5f)).GetRect().Stretch(-kVeilOverhang);

  // Beside the board, in the corner: every cell must stay in sight, and the pause and help buttons go wholly
  // under it on every screen.
  Node& card = Kit::AddSurface(node, "Card", {kCardAt, {400, 308}, Anchor::kTopRight}, Surface::Panel);
  hint.icon = Kit::AddIcon(card, "Icon", {{-116, 80}, {104, 104}}, "");
  hint.titleText = Kit::AddLabel(card, "Title", {{52, 80}, {224, 72}}, Style::kHeading.Sized(52));
  hint.text = Kit::AddLabel(card, "Text", {{0, -40}, {330, 136}}, Style::kBody.Sized(36));
}

void BoosterUI::SetMessage(std::string message) {
  // A booster must be selected in the current session before this call, as both pointers are
  // followed directly.
  const IBooster& booster = *SessionInfo::current->mBooster;
  titleText->Show(Core::Instance().amuletsManager->GetName(booster.itemID));
  icon->sprite = booster.icon;
  text->Show(std::move(message));
}

Routine BoosterUI::Show() {
  GetNode().SetActive(true);
  co_await Play("BoosterInfoShow");
}

Routine BoosterUI::Hide() {
  co_await Play("BoosterInfoHide");
  // Play resumes only when the fade is over, and the node goes off last so that the fade can be
  // seen.
  SessionAssistant::main->paused = false;
  GetNode().SetActive(false);
}

Routine BoosterUI::Play(std::string clip) {
  anim->Play(clip);
  co_await anim->WaitWhilePlaying();
}

void BoosterUI::SetCancelBtn(Button& button) {
  cancel = button;
  // The old action is moved out, so a click cannot both cancel and do the button's usual work.
  // Give a button back before borrowing another: a second borrow would overwrite the kept action
  // and the mark.
  cancelBtnPrevAction = std::exchange(button.onClick, {});
  button.onClick.Subscribe(*this, Cancel);
  // The veil sorts on "UI Canvas"; on "UI" the button stands above it.
  SetLayer(button.GetNode(), "UI");

  cancelMark = Kit::AddPicture(button.GetNode(), "Cancel Mark", {{-14, -14}, {68, 68}, Anchor::kTopRight},
                               "AllScene/AllScene/red_round_btn_on")
                   .GetNode();
  cancelMark->Add<Canvas>("UI", kOrder);
  Kit::AddPicture(*cancelMark, "Cross", {{0, 3}, {42, 42}}, "AllScene/AllScene/glyph_close");
}

void BoosterUI::ResetCancelBtn() {
  // With nothing borrowed this does nothing, so it can be called more than once.
  if (!cancel) return;
  // Sets one fixed layer instead of a remembered one, so a borrowed button's canvases should
  // belong on "UI Canvas".
  SetLayer(cancel->GetNode(), "UI Canvas");
  cancel->onClick = std::exchange(cancelBtnPrevAction, {});
  cancel = nullptr;
  cancelMark->Destroy();
}

void BoosterUI::OnUpdate() {
  // The mark shows only while a cancel can work: not once the booster acts, nor during its
  // tutorial.
  if (cancel) cancelMark->SetActive(!BoosterAssistant::main->logicIsPlaying && !BoosterTutorial::IsRunning());
}

void BoosterUI::Cancel() {
  if (BoosterTutorial::IsRunning()) return;
  PlayClickSound();
  BoosterAssistant::main->Cancel();
}

}  // namespace tilenook
