/*
 * Plays a timeline and its nested parts from a point in time. Advance adds up the elapsed time,
 * and Seek turns it into a run and a fraction of that run, which ShowRun applies here and hands on
 * to the parts as their own time. What has started, finished and been captured is kept between
 * seeks, so callbacks fire on changes and a seek can also go back.
 */
#include "engine/tween/timeline.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace tilenook {
namespace {

// Sums of frame times fall a hair short of round durations, which must not cost a frame.
constexpr double kSlack = 1e-6;

}  // namespace

void Timeline::Advance(float seconds) {
  elapsed += seconds;
  Seek(elapsed, true);
}

void Timeline::Rewind() {
  elapsed = 0;
  paused = true;
  Reset();
}

// Marks the capture as done, so that Start does not capture again later, and shows the beginning
// at once.
void Timeline::Reverse() {
  captured = true;
  Capture(true);
  Apply(0);
}

void Timeline::AddPart(double start, const std::shared_ptr<Timeline>& part) {
  if (part->loops == kEndless) throw std::invalid_argument("An endless tween cannot be part of a sequence");
  part->isPart = true;
  // The part's delay and loops count: a start of 1, delay of 0.5 and three runs of 2 reach to 7.5.
  // They are read only here, so they must be set before the part is added.
  duration = std::max(duration, start + part->delay + part->duration * part->loops);
  // Parts stay sorted by start, and those with equal starts keep the order in which they were
  // added.
  const auto later =
      std::find_if(parts.begin(), parts.end(), [&](const Part& other) { return other.start > start; });
  parts.insert(later, {start, part});
}

// An empty key matches nothing, not even a timeline whose id is empty too.
bool Timeline::Matches(const TweenKey& key) const {
  return key != TweenKey() && (key == id || key == TweenKey(target));
}

void Timeline::Visit(const std::function<void(Timeline&)>& visitor) {
  visitor(*this);
  for (const Part& part : parts) part.timeline->Visit(visitor);
}

// Any callback may kill this timeline or its target, so every step asks IsAlive again.
void Timeline::Seek(double time, bool notify) {
  const double local = time - delay;
  // Going back to before the delay undoes the start.
  if (local + kSlack < 0) return Reset();
  const bool isOver = loops != kEndless && local + kSlack >= duration * loops;
  if (!IsAlive() || (isOver && finished)) return;
  if (!started) Start(notify);

  // An endless timeline without length runs once a frame.
  const int64_t wanted = isOver         ? loops - 1
                         : duration > 0 ? static_cast<int64_t>((local + kSlack) / duration)
                                        : run + 1;
  // Skipped runs are finished one by one so that each fires onLoop. The last run is left to the
  // code below: with three runs, only two are finished here. A callback that changes `paused`
  // stops the catching up.
  const bool wasPaused = paused;
  while (run < wanted && IsAlive()) {
    FinishRun(notify);
    if (paused != wasPaused) return;
  }
  run = wanted;

  ShowRun(isOver ? 1 : duration > 0 ? local / duration - static_cast<double>(run) : 0, notify);
  Notify(onUpdate, notify);
  // Set before the last callbacks, so that a Rewind in one of them is not overwritten.
  finished = isOver;
  if (!isOver) return;
  Notify(onLoop, notify);
  Notify(onComplete, notify);
}

void Timeline::Start(bool notify) {
  started = true;
  Notify(onStart, notify);
  // Captures after onStart, so what that callback changes is included. Reset leaves `captured`
  // alone, so a replay keeps the first values.
  if (IsAlive() && !std::exchange(captured, true)) Capture(false);
}

void Timeline::FinishRun(bool notify) {
  ShowRun(1, notify);
  ++run;
  Notify(onLoop, notify);
  // Yoyo leaves the parts as they are, because the next run goes back through them.
  if (loopType == Loop::Restart && IsAlive()) ResetParts();
}

void Timeline::ShowRun(double fraction, bool notify) {
  if (!IsAlive()) return;
  const bool isReturning = loopType == Loop::Yoyo && run % 2 == 1;
  // The clamp is needed because the slack can begin a run slightly early, which makes the fraction
  // negative.
  const double shown = std::clamp(isReturning ? 1 - fraction : fraction, 0.0, 1.0);
  Apply(static_cast<float>(shown));
  SeekParts(shown * duration, notify && !isReturning);
}

// Of two parts on one property, the one nearer to the time must write last.
void Timeline::SeekParts(double time, bool notify) {
  const bool forwards = time >= std::exchange(partsTime, time);
  for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
    // A copy, since a callback may change the list during the seek. A part whose seek fails is
    // killed, and the others go on.
    const Part part = parts[forwards ? i : parts.size() - 1 - i];
    if (!RunGuarded([&] { part.timeline->Seek(time - part.start, notify); })) part.timeline->killed = true;
  }
}

void Timeline::Reset() {
  if (!std::exchange(started, false)) return;
  finished = false;
  run = 0;
  if (!IsAlive()) return;
  ResetParts();
  if (captured) Apply(0);
}

void Timeline::ResetParts() {
  partsTime = 0;
  // Backwards, so that of several parts on one property the earliest restores its value last.
  for (size_t i = parts.size(); i-- > 0;) parts[i].timeline->Reset();
}

void Timeline::Notify(const Action& action, bool notify) const {
  if (action && notify && IsAlive()) RunGuarded([&] { Invoke(action); });
}

}  // namespace tilenook
