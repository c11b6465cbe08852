/*
 * Steps the running timelines once a frame and turns calls on handles into changes to a timeline.
 * Run puts a shared pointer in the list while the Tween holds a weak one, so the list, or the
 * sequence that took the tween over, decides how long it lives. Options go through Set and Edit,
 * which do nothing once the timeline is inactive. Killing only sets a flag: UpdateTweens passes
 * over killed timelines and sweeps them out after its loop.
 */
#include "engine/tween/tween.h"

#include "engine/core/event.h"
#include "engine/core/frame_time.h"
#include "engine/tween/timeline.h"

namespace tilenook {
namespace {

// In the order they were made. Only UpdateTweens removes any.
std::vector<std::shared_ptr<Timeline>>& Running() {
  // Never deleted, so the list can still be used while other static objects are destroyed at exit.
  static auto* running = new std::vector<std::shared_ptr<Timeline>>;
  return *running;
}

template <typename Change>
void Edit(const std::weak_ptr<Timeline>& handle, Change change) {
  if (const auto timeline = handle.lock(); timeline && timeline->IsActive()) change(*timeline);
}

template <typename Value>
Tween Set(const std::weak_ptr<Timeline>& handle, Value Timeline::* field, Value value) {
  Edit(handle, [&](Timeline& timeline) { timeline.*field = std::move(value); });
  return Tween(handle);
}

bool ForEachMatch(const TweenKey& key, void (*action)(Timeline&)) {
  bool found = false;
  const std::function<void(Timeline&)> visitor = [&](Timeline& timeline) {
    if (!timeline.IsActive() || !timeline.Matches(key)) return;
    found = true;
    action(timeline);
  };
  for (const auto& timeline : Running()) {
    // Parts are reached through their sequence, which keeps them from being visited twice while
    // they are still in the list.
    if (timeline->IsActive() && !timeline->isPart) timeline->Visit(visitor);
  }
  return found;
}

}  // namespace

Tween Timeline::Run(const std::shared_ptr<Timeline>& timeline) {
  Running().push_back(timeline);
  return Tween(timeline);
}

Tween Tween::SetEase(Ease ease) const { return Set(timeline, &Timeline::ease, ease); }
Tween Tween::SetDelay(float seconds) const {
  return Set<double>(timeline, &Timeline::delay, std::max(seconds, 0.0f));
}
Tween Tween::SetId(TweenKey id) const { return Set(timeline, &Timeline::id, std::move(id)); }
Tween Tween::Unscaled(bool unscaled) const { return Set(timeline, &Timeline::unscaled, unscaled); }
Tween Tween::OnStart(Action action) const { return Set(timeline, &Timeline::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return Set(timeline, &Timeline::onUpdate, std::move(action)); }
Tween Tween::OnLoop(Action action) const { return Set(timeline, &Timeline::onLoop, std::move(action)); }
Tween Tween::OnComplete(Action action) const {
  return Set(timeline, &Timeline::onComplete, std::move(action));
}
Tween Tween::Pause() const { return Set(timeline, &Timeline::paused, true); }
Tween Tween::Play() const { return Set(timeline, &Timeline::paused, false); }

Tween Tween::SetLoops(int count, Loop type) const {
  Set(timeline, &Timeline::loopType, type);
  // A count of 0 becomes 1, and anything negative becomes kEndless.
  return Set(timeline, &Timeline::loops, count < 0 ? kEndless : std::max(count, 1));
}

Tween Tween::From() const {
  Edit(timeline, [](Timeline& self) { self.Reverse(); });
  return *this;
}

Tween Tween::Rewind() const {
  Edit(timeline, [](Timeline& self) { self.Rewind(); });
  return *this;
}

void Tween::Kill() const {
  if (const auto self = timeline.lock()) self->killed = true;
}

bool Tween::IsActive() const {
  const auto self = timeline.lock();
  return self && self->IsActive();
}

// The wait holds a copy of the handle, which is weak and so doesn't prolong the tween.
Wait Tween::operator co_await() const {
  return WaitWhile([tween = *this] { return tween.IsActive(); });
}

Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  Edit(timeline, [&](Timeline& self) {
    if (const auto part = tween.timeline.lock()) self.AddPart(self.lastAppended, part);
  });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  Edit(timeline, [&](Timeline& self) {
    // With a duration of 1, an interval of 0.5 leaves lastAppended at 1 and the duration at 1.5.
    // Join then adds at 1, beside the gap, while Append first moves lastAppended to 1.5.
    self.lastAppended = self.duration;
    self.duration += seconds;
  });
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // Without the check, an ended sequence would leave the new delayed call in the frame loop, where
  // it would run by itself.
  return IsActive() ? Append(DelayedCall(0, std::move(action))) : *this;
}

Sequence TweenSequence(const Object& owner) {
  const auto timeline = std::make_shared<Timeline>(owner, 0);
  Timeline::Run(timeline);
  return Sequence(timeline);
}

Tween DelayedCall(const Object& owner, float seconds, Action action) {
  // Using OnLoop repeats the action with SetLoops and leaves OnComplete free for the caller.
  return Timeline::Run(std::make_shared<Timeline>(owner, seconds)).OnLoop(std::move(action));
}

Tween DelayedCall(float seconds, Action action) { return DelayedCall(Forever(), seconds, std::move(action)); }

bool KillTweens(const TweenKey& key) {
  return ForEachMatch(key, [](Timeline& timeline) { timeline.killed = true; });
}

bool IsTweening(const TweenKey& key) {
  return ForEachMatch(key, [](Timeline&) {});
}

void KillAllTweensExcept(const std::vector<TweenKey>& spared) {
  for (const auto& timeline : Running()) {
    const auto matches = [&](const TweenKey& key) { return timeline->Matches(key); };
    // An empty list spares nothing. Parts are left to the fate of their sequence.
    if (!timeline->isPart && std::none_of(spared.begin(), spared.end(), matches)) timeline->killed = true;
  }
}

void UpdateTweens() {
  auto& running = Running();
  // Tweens that callbacks add lie beyond `count` and wait for the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the timeline and not to its slot in the list, as a callback that adds a tween may
    // make the list reallocate.
    Timeline& timeline = *running[i];
    if (timeline.isPart || timeline.paused || !timeline.IsActive()) continue;
    const float seconds = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!RunGuarded([&] { timeline.Advance(seconds); })) timeline.killed = true;
  }
  // Removal waits until here so that the indices above stay valid. A part leaves the list but
  // lives on in its sequence.
  std::erase_if(running, [](const auto& timeline) { return timeline->isPart || !timeline->IsActive(); });
}

}  // namespace tilenook
