/*
 * Shows the period's points on two bars and places a reward card at each checkpoint. Show draws
 * from LastTotalPoint, the total that the player last saw, and CountUp then moves that to the
 * saved total and opens the rewards passed on the way. Claimed flags come straight from the
 * record. A stop's index is also its reward's position and its checkpoint's, so stops must be
 * added in table order.
 */
#include "progression/tasks/task_track.h"

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/feature_records.h"
#include "frame/utilities/interface.h"
#include "progression/tasks/task_manager.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

using namespace TaskTables;

constexpr int kFullBar = kCheckpoint.back();
constexpr float kTweenSeconds = 0.5f;
constexpr float kCountSeconds = 1;
const Place kMainBar{{165, -72}, {750, 48}};

void ShowReward(RewardView& view, int position) {
  const std::string& text = Tasks().Data().mainTaskRewards.at(position);
  // The candidates for the other positions each name a single item, so the first parsed one is the
  // whole reward.
  if (position != kGrandReward) return view.Show(Utilities::ParseRegular(text).at(0));
  // A grand reward holds several items and gets one bundle picture, chosen by comparing its text
  // with the first candidate.
  view.icon->sprite =
      Kit::IconSprite(text == kRewards[kGrandReward][0] ? "headstart_bundle" : "special_bundle");
  view.icon->GetRect().SetSize({136, 136}).SetAnchoredPosition({});
}

}  // namespace

TaskTrack& TaskTrack::Add(Node& parent, Vec2 at, const std::function<void(int)>& onClaim) {
  Node& node = Kit::AddSurface(parent, "Track", {at, {1300, 300}}, Surface::Inset);
  auto& track = node.Add<TaskTrack>();
  track.smallBar = Kit::AddProgressBar(node, "Points", {{-455, 44}, {240, 62}}, true);
  track.smallBar->label->GetRect().SetSize({180, 62}).SetAnchoredPosition({14, 2});
  Kit::AddIcon(track.smallBar->GetNode(), "Icon", {{0, 2}, {104, 104}, Anchor::kLeft}, "task_token");
  track.timeLeft = Kit::AddCounter(node, "Time Left", {{-460, -62}, {250, 62}}, "clock");
  track.mainBar = Kit::AddProgressBar(node, "Bar", kMainBar, true);
  // Each stop's action copies onClaim, which is only a reference here and may be gone after Add
  // returns.
  for (int i = 0; i < Count(kCheckpoint); ++i) track.AddStop(i, [onClaim, i] { onClaim(i); });
  return track;
}

void TaskTrack::AddStop(int position, Action onClaim) {
  const int points = kCheckpoint.at(position);
  // Places the stop where the bar will be at that many points: for 225, (225 / 630 - 0.5) * 750 +
  // 165 is about 58. The ends fall at -210 and 540.
  const float x = kMainBar.at.x + (static_cast<float>(points) / kFullBar - 0.5f) * kMainBar.size.x;
  Stop& stop = stops.emplace_back();
  stop.glow = Kit::AddRays(GetNode(), "Glow", {{x, 52}, {300, 300}});
  Node& card =
      Kit::AddSurface(GetNode(), "Reward " + std::to_string(position), {{x, 50}, {156, 160}}, Surface::Card);
  stop.background = card.Require<Image>();
  stop.button = Kit::MakeButton(card, std::move(onClaim));
  stop.reward = Kit::AddReward(card, "Item", {{0, 6}, {120, 120}});
  // ShowStop and ShowClaimed fade the reward through this group and require it.
  stop.reward->GetNode().Add<CanvasGroup>();
  stop.checkmark = Kit::AddPicture(card, "Checkmark", {{0, 4}, {104, 104}}, "AllScene/AllScene/clear_icon");
  stop.star = Kit::AddPicture(GetNode(), "Star", {{x, kMainBar.at.y + 4}, {78, 78}}, "");
  Kit::AddSparkleBurst(stop.star->GetNode(), 16, 1.8f);
  Kit::AddLabel(GetNode(), "Checkpoint", {{x, -122}, {120, 40}}, Style::kHeading.Sized(30))
      .Show(Utilities::AddCommas(points));
}

Vec2 TaskTrack::BarPosition() const { return mainBar->GetNode().Position(); }

void TaskTrack::Show() {
  // A count still running would overwrite the points drawn below.
  KillTweens(*this);
  ShowPoints(static_cast<float>(Tasks().LastTotalPoint));
  for (int i = 0; i < Count(stops); ++i) ShowStop(i);
}

void TaskTrack::ShowPoints(float points) {
  // Fourteen days of 50 points can make 700, so the count is held at 630.
  smallBar->ShowCount(std::min(FloorToInt(points), kFullBar), kFullBar);
  mainBar->SetValue(points / kFullBar);
}

void TaskTrack::ShowStop(int position) {
  const Stop& stop = stops.at(position);
  // Judged by the points shown, so a reward reached since the last visit stays closed until
  // CountUp gets to it.
  const bool reached = Tasks().LastTotalPoint >= kCheckpoint.at(position);
  const bool claimed = Tasks().Data().mainTaskRewardsClaimed.at(position);
  const bool onOffer = reached && !claimed;
  ShowReward(*stop.reward, position);
  stop.reward->GetNode().Require<CanvasGroup>().alpha = claimed ? 0 : 1;
  stop.checkmark->GetNode().SetActive(claimed);
  stop.glow->SetActive(onOffer);
  stop.background->sprite = Kit::SurfaceSprite(onOffer ? Surface::GoldCard : Surface::Card);
  stop.star->sprite = Kit::WindowSprite(reached ? "star_active" : "star_inactive");
  stop.button->interactable = onOffer;

  Node& card = stop.button->GetNode();
  // An earlier punch may have left the card at any scale. It is stopped and the scale reset before
  // another begins.
  KillTweens(card);
  card.SetLocalScale(1);
  if (onOffer) Utilities::TweenPunchScaleButton(card);
}

void TaskTrack::CountUp() {
  const int before = Tasks().LastTotalPoint;
  const int total = Tasks().Data().totalTaskPoint;
  if (before == total) return;  // Another task's points have brought these along.
  // Moved on before the animation, so that a second row arriving meanwhile finds nothing to add.
  // The old total is kept in before, which picks out the rewards just passed.
  Tasks().LastTotalPoint = total;
  TweenNumber(*this, static_cast<float>(before), static_cast<float>(total), kCountSeconds,
              [this](float points) { ShowPoints(points); })
      .OnComplete([this, before] { OfferReachedRewards(before); });
}

void TaskTrack::OfferReachedRewards(int pointsBefore) {
  for (int i = 0; i < Count(stops); ++i) {
    // Keeps checkpoints above the old total and up to the new one: going from 210 to 235 opens
    // only the one at 225.
    if (kCheckpoint.at(i) <= pointsBefore || kCheckpoint.at(i) > Tasks().LastTotalPoint) continue;
    ShowStop(i);
    Audio::PlaySound("Sounds/SFX/unlock");
    Node& star = stops[i].star->GetNode();
    star.Child("Sparkles").Require<ParticleSystem>().Play();
    // From makes the tween start at 0 and end at the present scale.
    TweenScale(star, 0, kTweenSeconds).From().SetEase(Ease::OutBack);
    TweenScale(*stops[i].glow, 0, kTweenSeconds).From();
  }
}

void TaskTrack::ShowClaimed(int position) {
  // Puts the stop in its final state first, because the tweens below run from the old look towards
  // it.
  ShowStop(position);
  const Stop& stop = stops.at(position);
  // The reward fades from 1 to the 0 just set. The check mark waits for that to finish before it
  // appears.
  TweenAlpha(stop.reward->GetNode().Require<CanvasGroup>(), 1, kTweenSeconds).From().SetId(*this);
  TweenAlpha(*stop.checkmark, 0, kTweenSeconds).From().SetDelay(kTweenSeconds);
}

}  // namespace tilenook
