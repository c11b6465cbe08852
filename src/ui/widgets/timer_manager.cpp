/*
 * Drives a countdown bar whose colour and end effects follow from the fill alone. Create hangs the
 * glow and spark on the right edge of the fill node, so they travel with it as it shrinks. SetFill
 * then does the rest and keeps no state of its own.
 */
#include "ui/widgets/timer_manager.h"

namespace tilenook {
namespace {

constexpr float kFull = 0.99f;
constexpr float kYellowFrom = 0.28f;
constexpr float kRedFrom = 0.055f;
constexpr float kEmpty = 0.005f;

// The limits belong to the lower colour: 0.28 is already gold and 0.055 already kLoss.
Color ColorAt(float fill) {
  if (fill > kYellowFrom) return Palette::kGain;
  return fill > kRedFrom ? Palette::kGold : Palette::kLoss;
}

}  // namespace

TimerManager& TimerManager::Create(Node& parent, const Place& place) {
  ProgressBar& bar = Kit::AddProgressBar(parent, "Timer", place);
  Node& fill = *bar.Fill();
  fill.Require<Image>().sprite = Kit::WindowSprite("bar_white");
  auto& timer = bar.GetNode().Add<TimerManager>();
  timer.bar = bar;
  timer.glow = Kit::AddPicture(fill, "Glow", {{}, Vec2{place.size.y * 2}, Anchor::kRight},
                               "AllScene/AllScene/soft_glow");
  timer.spark =
      Kit::AddPicture(fill, "Spark", {{}, Vec2{place.size.y}, Anchor::kRight}, "AllScene/AllScene/sparkle");
  // Must come after both pictures are stored, since SetFill dereferences them.
  timer.SetFill(1);
  return timer;
}

void TimerManager::SetFill(float fill) {
  bar->SetValue(fill);
  bar->Fill()->Require<Image>().color = glow->color = ColorAt(fill);
  // Hides the end effects on a full or empty bar: 0.995 and 0.005 hide them, 0.5 shows them.
  const bool isRunning = fill < kFull && fill > kEmpty;
  glow->GetNode().SetActive(isRunning);
  spark->GetNode().SetActive(isRunning);
}

}  // namespace tilenook
