/*
 * Puts the event into the panel of event buttons and refreshes it every second. A tag with the
 * time left and a progress bar share one spot, and their alphas decide which of them is seen. The
 * panel's slide drives the bar: CheckForAddition sets it to the count from before the last
 * addition as the slide begins, and AnimateAddition fills it once the slide has ended. Both go by
 * movesLeft in MovesCollector, which returns to 0 when the fill is done. A tap leads to a tooltip
 * while the event is locked, otherwise to the window.
 */
#include "events/collector/moves_collector_button.h"

#include <fmt/format.h>

#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/side_buttons.h"
#include "engine/audio/audio.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas_group.h"
#include "events/collector/moves_collector.h"
#include "events/collector/w_moves_collector.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "rules/hud/win_screen.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kFirstRefreshSeconds = 0.2f;
constexpr float kFillSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

// The test of main has to come first, since the win screen is reached through it.
bool IsOnWinScreen() {
  return FieldAssistant::main && FieldAssistant::main->winScreen->GetNode().IsActive() &&
         !Core::Instance().isLoadingScene;
}

// The button can still be reached while it slides out of view.
bool TakesTaps() {
  // With a hub, its isLoadingM3 decides. Without one, only the win screen takes taps.
  const DecorSceneController* hub = DecorSceneController::Find();
  if (hub ? hub->isLoadingM3 : !IsOnWinScreen()) return false;
  // An open window does not block the tap unless it is closing or is the collector's own, which a
  // second tap would open again.
  const Ref<WindowController> top = Windows().activeController;
  return !top || (!top->IsClosing() && !Windows().IsWindowCurrentlyActive("WMovesCollector"));
}

}  // namespace

void MovesCollectorButton::AddTo(EventPanel& panel) {
  Node& node = panel.AddSlot("Moves Collector");
  auto& self = node.Add<MovesCollectorButton>();
  const auto onTap = [&self] {
    PlayClickSound();
    self.OnButtonClick();
  };
  self.icon = Kit::AddPictureButton(node, "moves_collector", {{0, 10}, {210, 210}},
                                    Resources::LoadSprite("Events/collector/moves_jar"), onTap)
                  .sign->GetNode();

  const Place foot{{0, -82}, {200, 56}};
  Node& tag = Kit::AddGroup(node, "Tag", foot);
  self.cooldowntextBG = tag.Add<Image>(Kit::WindowSprite("bg_count"));
  self.cooldowntextBG->tapTarget = false;
  self.cooldownGroup = tag.Add<CanvasGroup>();
  self.cooldownText = Kit::AddLabel(tag, "Text", {{0, 1}, {168, 50}}, Style::kOnDark.Sized(36));
  self.progressSlider = Kit::AddProgressBar(node, "Progress", {foot.at, {230, 54}}, true);
  self.progressGroup = self.progressSlider->GetNode().Add<CanvasGroup>();
  self.padlock = Kit::AddIcon(node, "Lock", {{70, 80}, {84, 84}}, "lock").GetNode();
  self.padlock->SetActive(false);

  // The panel holds a single action of each kind, so assigning here replaces whatever was set
  // before.
  panel.OnTweenIn = self.IfAlive([&self] { self.CheckForAddition(); });
  panel.OnTweenInComplete = self.IfAlive([&self] { self.AnimateAddition(); });
}

void MovesCollectorButton::OnCreate() {
  GetNode().SetActive(false);
  // The refresh has to go on while the node is hidden, because UpdateView is also what shows it
  // again.
  DelayedCall(*this, kFirstRefreshSeconds, [this] {
    UpdateView();
    DelayedCall(*this, 1, [this] { UpdateView(); }).SetLoops(kEndless);
    PhraseTable::OnLanguageChanged().Subscribe(*this, [this] { UpdateView(); });
  });
}

void MovesCollectorButton::UpdateView() {
  const MovesCollector& collector = MovesCollector::Instance();
  // IsAnyEventAvailable stands before the dereference on purpose: currentActiveEvent is an
  // optional and may be empty.
  GetNode().SetActive(LevelData::Instance().IsNormalLevel() && collector.IsAnyEventAvailable() &&
                      collector.currentActiveEvent->IsReady() && MovesCollector::CanShow() &&
                      !collector.IsLastRewardClaimed());
  if (!GetNode().IsActive()) return;
  ShowPadlock(GetNode(), *padlock, !MovesCollector::HasUnlocked());
  const bool canClaim = collector.ShouldShowWindow();
  // The tag calls for a tap in the hub only. On the win screen the next line opens the window
  // unasked, as soon as no other window is in the way.
  ShowTag(canClaim && DecorSceneController::Find());
  if (canClaim && IsOnWinScreen() && !Windows().CurrentActiveWindow()) WMovesCollector::Open(true);
}

void MovesCollectorButton::ShowTag(bool canClaim) {
  const MovesCollector& collector = MovesCollector::Instance();
  if (canClaim && collector.IsComplete()) {
    cooldownText->Show(Phrase{"complete", "Complete"});
  } else {
    const double seconds = collector.currentActiveEvent->GetEventTimeLeft();
    cooldownText->Show(CooldownManager::GetCooldownTextFromTimeLeft(seconds));
  }
  // The exchange stores the new state and gives the old one. Without this return the rocking and
  // pulsing would start afresh at every refresh.
  if (std::exchange(isCalling, canClaim) == canClaim) return;
  cooldowntextBG->sprite = Kit::WindowSprite(canClaim ? "green_bg" : "bg_count");
  cooldownText->color = canClaim ? Color::Black() : Color::White();
  SetRocking(*icon, canClaim);
  SetPulsing(cooldowntextBG->GetNode(), canClaim);
}

void MovesCollectorButton::CheckForAddition() {
  const MovesCollector& collector = MovesCollector::Instance();
  const bool hasAddition = collector.movesLeft > 0;
  // A sequence still running from an earlier slide would go on writing the two alphas that are set
  // below.
  addition.Kill();
  progressGroup->alpha = hasAddition ? 1 : 0;
  cooldownGroup->alpha = hasAddition ? 0 : 1;
  if (hasAddition) ShowProgress(static_cast<float>(collector.movesCountBeforeAddMovesLeft));
}

void MovesCollectorButton::AnimateAddition() {
  const MovesCollector& collector = MovesCollector::Instance();
  if (collector.movesLeft <= 0 || !GetNode().IsActive()) return;
  Audio::PlaySound("Sounds/SFX/extra_moves");
  const auto from = static_cast<float>(collector.movesCountBeforeAddMovesLeft);
  const auto to = static_cast<float>(MovesCollector::CurrentMovesCount());
  const auto show = [this](float moves) { ShowProgress(moves); };
  // The bar fills for 1 second, rests for 0.5 and gives way to the tag in another 0.5. movesLeft
  // is cleared only after the fill, so a sequence killed before that point leaves the addition to
  // be shown at the next slide.
  addition = TweenSequence(*this)
                 .Append(TweenNumber(*this, from, to, kFillSeconds, show).SetEase(Ease::Linear))
                 .AppendCallback([] { MovesCollector::Instance().movesLeft = 0; })
                 .AppendInterval(kFadeSeconds)
                 .Append(TweenAlpha(*progressGroup, 0, kFadeSeconds))
                 .Join(TweenAlpha(*cooldownGroup, 1, kFadeSeconds));
  TweenPunchScale(*icon, 0.15f, kFillSeconds, 5);
}

void MovesCollectorButton::ShowProgress(float moves) {
  const int total = MovesCollector::Instance().TotalMoves();
  progressSlider->SetNormalizedValue(moves / static_cast<float>(total));
  // The percentage is rounded down: 37.6 moves of 150 round to 38, and 3800 / 150 gives 25. The
  // clamp keeps a count past the last target at 100, and the 64-bit type keeps the multiplication
  // from overflowing.
  const int64_t shown = std::clamp(RoundToInt(moves), 0, total);
  progressSlider->label->Show(fmt::format("{}/100 %", shown * 100 / total));
}

void MovesCollectorButton::OnButtonClick() {
  if (!MovesCollector::Instance().Initialized || !TakesTaps()) return;
  if (!MovesCollector::HasUnlocked()) {
    // The text names the level after the constant: with UNLOCK_LEVEL at 30 it says 31.
    Core::Instance().tooltipManager->ShowTooltip({
        .title = Utilities::GetTranslationText("moves_collector_title", "Moves Collector"),
        .description =
            FillPhrase(Utilities::GetTranslationText("unlock_at_level"), MovesCollector::UNLOCK_LEVEL + 1),
        .position = cooldowntextBG->GetNode().Position(),
        .arrow = TooltipArrow::TOP_RIGHT,
        .width = 420,
    });
    return;
  }
  // The panel and the shop make room first. In the hub the active window is closed before the new
  // one opens, so that the call cannot hit the new one. WMovesCollector brings the panel or the
  // pre-level window back when it closes.
  EventPanel::Instance().TweenOutItem();
  Core::Instance().boosterShopManager->TweenOutBoosterShop();
  if (DecorSceneController::Find()) Windows().CloseActiveWindow();
  WMovesCollector::Open(true);
}

}  // namespace tilenook
