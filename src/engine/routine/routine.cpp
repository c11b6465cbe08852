#include "engine/routine/routine.h"

#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

// Frame times do not add up exactly; without this, a wait could take one frame too many.
constexpr double kTimeTolerance = 1e-6;

Wait WaitOnClock(double (*clock)(), float seconds) {
  return {.isOver = [clock, end = clock() + seconds - kTimeTolerance] { return clock() >= end; }};
}

}  // namespace

Routine::Routine(std::coroutine_handle<promise_type> handle)
    : frame(&handle.promise(), [](promise_type* promise) { Handle::from_promise(*promise).destroy(); }) {}

Routine::promise_type& Routine::Promise() const { return *frame; }

Routine::Awaiter Routine::operator co_await() const { return {*this}; }

bool Routine::Step() const {
  const Routine keptAlive = *this;
  const bool running = keptAlive.Advance();
  keptAlive.RethrowFailure();
  return running;
}

void Routine::Stop() const {
  if (!frame) return;
  Promise().stopped = true;
  Promise().awaited.Stop();
}

bool Routine::IsRunning() const {
  return frame && Promise().MayGoOn() && (Promise().executing || !Handle::from_promise(*frame).done());
}

bool Routine::WaitsForEndOfFrame() const {
  return frame && (Promise().wait.atEndOfFrame || Promise().awaited.WaitsForEndOfFrame());
}

const std::any* Routine::YieldedValue() const {
  if (!frame) return nullptr;
  return Promise().awaited.frame ? Promise().awaited.YieldedValue() : &Promise().yielded;
}

bool Routine::Advance() const {
  if (!IsRunning()) return false;
  promise_type& promise = Promise();
  if (promise.executing) return true;

  promise.executing = true;
  promise.yielded.reset();
  if (!IsStillWaiting() && IsRunning()) {
    promise.wait = {};
    promise.awaited = {};
    Handle::from_promise(promise).resume();
  }
  promise.executing = false;
  return IsRunning();
}

bool Routine::IsStillWaiting() const {
  promise_type& promise = Promise();
  if (promise.awaited.frame) return promise.awaited.Advance();
  try {
    return promise.wait.isOver && !promise.wait.isOver();
  } catch (...) {
    promise.failure = std::current_exception();
    promise.stopped = true;
    return false;
  }
}

void Routine::RethrowFailure() const {
  if (frame && Promise().failure) std::rethrow_exception(std::exchange(Promise().failure, nullptr));
}

// The caller goes straight on when the awaited routine ends in its first step, unless that step ended
// the caller too.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> caller) const {
  promise_type& promise = caller.promise();
  promise.awaited = routine;
  if (routine.Advance() || !promise.MayGoOn()) return true;
  promise.awaited = {};
  return false;
}

Wait RoutineHandle::operator co_await() const {
  return WaitWhile([awaited = routine] { return awaited.IsRunning(); });
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.atEndOfFrame = true}; }
Wait WaitSeconds(float seconds) { return WaitOnClock(Time::Now, seconds); }
Wait WaitRealSeconds(float seconds) { return WaitOnClock(Time::UnscaledNow, seconds); }
Wait WaitUntil(std::function<bool()> condition) { return {.isOver = std::move(condition), .canSkip = true}; }

Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace tilenook
