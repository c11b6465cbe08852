/*
 * Shows the collected moves on a track with a reward above each target, and hands rewards out
 * through MovesCollector. Build lays out the fixed parts, and OnCreate then adds the targets,
 * starts the refresh of the time line and runs the progress. The close button begins hidden;
 * CheckCloseButton reveals it when nothing is left to claim, both at the start and after each
 * claim. The window does its own opening and closing animation, and OnWindowClosed decides what
 * the player sees next.
 */
#include "events/collector/w_moves_collector.h"

#include <fmt/format.h>

#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/widgets/canvas_group.h"
#include "events/collector/moves_collector.h"
#include "events/common/event_panel.h"
#include "events/common/reward_track.h"
#include "frame/core.h"
#include "frame/utilities/interface.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/sparkles.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
// The frame is 900 high and centred at 40, so it ends at -410. Dropping 110 from -335 brings the
// time to -445, just below that edge.
constexpr float kTimeDrop = -110;
constexpr Color kWaitingTint{0.93f, 0.89f, 0.86f, 1};

MovesCollector& Collector() { return MovesCollector::Instance(); }

// The last target is the total, so its stop sits at 1. With a total of 150, a target of 60 sits at
// 0.4.
float ShareOf(int moves) { return static_cast<float>(moves) / static_cast<float>(Collector().TotalMoves()); }

// Unscaled, so that it also runs while the game's time stands still.
Tween Slide(const Tween& tween) { return tween.SetEase(Ease::InOutQuad).Unscaled(); }

// The tick takes the place of the reward's picture. It is returned so that Claim can fade it in,
// while AddTarget leaves it as it is.
Image& ShowCollected(Node& bubble) {
  bubble.Child("Item").SetActive(false);
  return Kit::AddIcon(bubble, "Collected", {{0, 16}, {112, 112}}, "tick");
}

}  // namespace

void WMovesCollector::Open(bool showWindowOnClosed) {
  // The manager's own animation is off because OnCreate and Close scale the window themselves.
  Windows().ShowWindow("Decor/WMovesCollector", WMovesCollectorData{showWindowOnClosed}, {.useAnim = false});
}

void WMovesCollector::Build(Node& root) {
  // OnUpdate handles the back key instead, since it must wait for the close button.
  Controller().closableByPressingBack = false;
  window = Kit::AddLayer(root, "Window");
  // It begins behind the frame.
  timeLeftText = Kit::AddCounter(Kit::AddGroup(*window, "Time Place", {{10, -335}}), "Time",
                                 {.size = {640, 66}}, "clock");
  Node& frame = Kit::AddWindowFrame(
      *window, {.size = {1400, 900}, .title = {"moves_collector_title", "Moves Collector"}, .at = {0, 40}});
  closeButton = frame.Child("close");
  closeButton->Add<CanvasGroup>();
  closeButton->SetActive(false);

  Node& banner =
      Kit::AddPicture(frame, "Banner", {{0, 205}, {1240, 240}}, "Events/collector/banner").GetNode();
  Kit::AddRays(banner, "Rays", {{-450, 10}, {320, 320}});
  Node& jar =
      Kit::AddPicture(banner, "Jar", {{-450, 14}, {270, 270}}, "Events/collector/moves_jar").GetNode();
  jar.SetLocalRotation(4);
  countText = Kit::AddCounter(banner, "Count", {{160, -70}, {330, 62}}, "moves_icon");
  descText =
      Kit::AddLabel(banner, "Description", {{150, 42}, {840, 124}}, Style::kOutlined.Sized(44).Wrapped());

  Kit::AddSurface(frame, "Stage", {{0, -158}, {1240, 440}}, Surface::Inset);
  track = RewardTrack::Create(frame, "Targets", {{-32, -205}, {1080, 56}});
}

void WMovesCollector::OnCreate() {
  // Before the targets are added, because they show the amounts in rewardsList and the bonus can
  // raise those.
  Collector().TryAddRewardBonus();
  Audio::PlaySound("Sounds/SFX/window_appears");
  window->SetLocalScale(0.001f);
  Slide(TweenScale(*window, 1, kSlideSeconds));
  Slide(TweenAnchoredMoveY(*timeLeftText->GetNode().Parent(), kTimeDrop, kSlideSeconds));
  TweenRotation(window->Child("Frame/Banner/Jar"), -4, 1.4f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, Loop::Yoyo);
  // Without an initialized collector there are no targets to show, but the player still needs the
  // way out.
  if (!Collector().Initialized) return CheckCloseButton();

  for (int target = 0; target < Count(Collector().targetsMove); ++target) AddTarget(target);
  // The repeating call first fires after a second, and the line would be empty until then.
  Refresh();
  DelayedCall(*this, 1, [this] { Refresh(); }).SetLoops(kEndless);
  ShowDescription();
  // After the targets, since filling the track also lights the stops that exist by then.
  AnimateProgress();
  CheckCloseButton();
}

void WMovesCollector::InitWithData(const std::any& data) {
  initData = std::any_cast<WMovesCollectorData>(data);
}

// A target is in one of three states: claimed, with a tick and a tint; not yet claimable, with the
// tint and a padlock; or claimable, with a button. Targets must be added in order from 0, because
// Claim finds the node in rewardList by the target's number.
void WMovesCollector::AddTarget(int target) {
  const int moves = Collector().targetsMove.at(target);
  track->AddStop(ShareOf(moves), moves);
  Node& item = track->AddAbove(fmt::format("Target {}", target), ShareOf(moves), 40, {156, 380});
  rewardList.emplace_back(item);

  Image& bubble = Kit::AddPicture(item, "Reward", {{0, 100}, {160, 196}}, "Events/collector/reward_bubble");
  Kit::AddReward(bubble.GetNode(), "Item", {{0, 18}, {124, 124}}).Show(Collector().rewardsList.at(target));
  if (MovesCollector::IsClaimed(target)) ShowCollected(bubble.GetNode());
  if (!Collector().CanClaim(target)) {
    bubble.color = kWaitingTint;
    if (!MovesCollector::IsClaimed(target)) Kit::AddIcon(item, "Lock", {{0, -140}, {84, 84}}, "lock");
    return;
  }
  const auto claim = [this, target] { Claim(target); };
  // The whole item takes the tap as well as the green button below it, and both run the same
  // claim.
  Kit::MakeButton(item, claim);
  Kit::AddButton(item, "Claim Button", {{0, -145}, {160, 96}}, Tone::Green, {"claim", "Claim"}, claim);
  Utilities::TweenPunchScaleButton(bubble.GetNode());
}

void WMovesCollector::ShowDescription() {
  if (Collector().IsComplete()) return descText->Show(Phrase{"congratulations", "Congratulations"});
  descText->Show(FillPhrase(
      GetTranslationText("moves_friday_desc", "Collect a total of {0} remaining moves to get your reward!"),
      Utilities::AddCommas(Collector().MovesToNextTarget())));
}

void WMovesCollector::AnimateProgress() {
  const auto total = static_cast<float>(Collector().TotalMoves());
  const auto show = [this, total](float moves) {
    track->Fill(moves / total);
    countText->Show(Utilities::AddCommas(RoundToInt(moves)) + " / " +
                    Utilities::AddCommas(Collector().TotalMoves()));
  };
  const auto now = static_cast<float>(MovesCollector::CurrentMovesCount());
  // Nothing was added since the button last showed it, so the count stands still. Otherwise it
  // runs from the earlier count to the present one in a second. movesLeft is only read here;
  // MovesCollectorButton clears it.
  if (Collector().movesLeft == 0) return show(now);
  const auto before = static_cast<float>(Collector().movesCountBeforeAddMovesLeft);
  show(before);
  TweenNumber(*this, before, now, 1, show).SetEase(Ease::Linear);
}

// Needs an active event, so OnCreate calls it only once the collector is known to be initialized.
// The end of the event takes precedence over its completion.
void WMovesCollector::Refresh() {
  const MovesCollector::MovesCollectorClass& event = *Collector().currentActiveEvent;
  if (!event.IsReady()) {
    timeLeftText->Show(Phrase{"event_expired_desc", "This event is over"});
  } else if (Collector().IsLastRewardClaimed()) {
    timeLeftText->Show(Phrase{"event_complete_desc", "You have completed this event"});
  } else {
    timeLeftText->Show(
        Schedule::TimeLine(GetTranslationText("time_left", "Time left : {0}"), event.GetEventTimeLeft()));
  }
}

void WMovesCollector::Claim(int target) {
  // Two buttons lead here, and a target that can no longer be claimed must not pay again.
  if (!Collector().CanClaim(target)) return;
  Node& item = *rewardList.at(target);
  Node& bubble = item.Child("Reward");
  // The reward is given and saved before any animation, so closing the window early loses nothing.
  Collector().Claim(target, bubble.Position());

  item.Child("Claim Button").SetActive(false);
  item.Require<Button>().interactable = false;
  // The punching scale from AddTarget may be caught halfway, so the size is set back to 1.
  KillTweens(bubble);
  bubble.SetLocalScale(1);
  Image& collected = ShowCollected(bubble);
  collected.SetAlpha(0);
  collected.GetNode().SetLocalScale(1.5f);
  // After 0.1 seconds the tick fades in and shrinks from 1.5 to 1, while the bubble takes the tint
  // of a claimed one.
  TweenSequence(collected)
      .AppendInterval(0.1f)
      .Append(TweenAlpha(collected, 1, kFadeSeconds))
      .Join(TweenScale(collected.GetNode(), 1, kFadeSeconds).SetEase(Ease::InExpo))
      .Join(TweenColor(bubble.Require<Image>(), kWaitingTint, kFadeSeconds));
  Kit::AddSparkleBurst(bubble, 18, 1.6f).Play();
  Audio::PlaySound("Sounds/SFX/win_prize");
  CheckCloseButton();
}

void WMovesCollector::CheckCloseButton() {
  // A button that already shows is left alone, or its fade would start over.
  if (Collector().ShouldShowWindow() || closeButton->IsActive()) return;
  closeButton->SetActive(true);
  // From makes the tween begin at 0 and end at the present alpha.
  TweenAlpha(closeButton->Require<CanvasGroup>(), 0, kFadeSeconds).From();
}

void WMovesCollector::OnUpdate() {
  // The key is consumed last, so a press stays available to others while the window cannot close.
  if (closeButton->IsActive() && !IsTweening(*window) && ConsumeBackKey()) Close();
}

void WMovesCollector::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  Close();
}

void WMovesCollector::Close() {
  // A second tap during the shrinking must not close the window twice.
  if (std::exchange(isClosing, true)) return;
  // Stops the opening scale if it is still running, as it would work against the shrinking.
  KillTweens(*window);
  Slide(TweenAnchoredMoveY(*timeLeftText->GetNode().Parent(), 0, kSlideSeconds));
  Slide(TweenScale(*window, 0, kSlideSeconds)).OnComplete([this] { Controller().CloseWindow(false); });
}

void WMovesCollector::OnWindowClosed() {
  // A scene that is loading needs neither the panel nor the hub's buttons back.
  if (Core::Instance().isLoadingScene) return;
  DecorSceneController* hub = DecorSceneController::Find();
  if (!hub) {
    EventPanel::Instance().TweenInItem();
  } else if (initData.showWindowOnClosed) {
    Windows().ShowWindow("Decor/WHeadStartBooster");
  } else {
    hub->TweenInAllUI();
  }
}

}  // namespace tilenook
