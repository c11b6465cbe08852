#include "engine/routine/routine.h"

#include <vector>

#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

// Frame times do not add up exactly; without this, a wait could take one frame too many.
constexpr double kTimeTolerance = 1e-6;

Wait WaitOnClock(double (*clock)(), float seconds) {
  return {.clock = clock, .end = clock() + seconds - kTimeTolerance};
}

// How often each routine was stepped or stopped after a pause was taken of it, apart from the frames, so that
// a pause can be checked without reading one. Never freed, as static objects die in any order.
std::vector<uint32_t>& Changes() {
  static auto* changes = new std::vector<uint32_t>;
  return *changes;
}

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;
  return *slots;
}

// Ends the pauses taken of the routine. Only a routine that was paused touches the table.
void EndPauses(Routine::promise_type& promise) {
  if (std::exchange(promise.paused, false)) ++Changes()[promise.slot];
}

}  // namespace

uint32_t detail::TakeRoutineSlot() {
  if (FreeSlots().empty()) {
    Changes().push_back(0);
    detail::routineChanges = Changes().data();
    return static_cast<uint32_t>(Changes().size() - 1);
  }
  const uint32_t slot = FreeSlots().back();
  FreeSlots().pop_back();
  return slot;
}

// A pause of the routine that had the slot never holds for the next one.
void detail::FreeRoutineSlot(uint32_t slot) {
  ++Changes()[slot];
  FreeSlots().push_back(slot);
}

Routine::Routine(std::coroutine_handle<promise_type> handle) : frame(&handle.promise()) { frame->copies = 1; }

Routine::Awaiter Routine::operator co_await() const { return {*this}; }

bool Routine::Step(bool waitIsOver) const {
  const Routine keptAlive = *this;
  const bool running = keptAlive.Advance(waitIsOver);
  keptAlive.RethrowFailure();
  return running;
}

void Routine::Stop() const {
  if (!frame) return;
  EndPauses(Promise());
  Promise().stopped = true;
  Promise().awaited.Stop();
}

bool Routine::WaitsForEndOfFrame() const {
  if (detail::routinesAtEndOfFrame == 0) return false;
  return frame && (Promise().wait.atEndOfFrame || Promise().awaited.WaitsForEndOfFrame());
}

Routine::Pause Routine::Paused() const {
  if (!IsRunning()) return {};
  promise_type& promise = Promise();
  const Wait& wait = promise.wait;
  if (promise.executing || promise.awaited.frame || !(wait.clock || wait.isOver || wait.atEndOfFrame))
    return {};
  promise.paused = true;
  return {.self = promise.self,
          .slot = promise.slot,
          .changes = Changes()[promise.slot],
          .clock = wait.clock,
          .end = wait.end,
          .isOver = wait.isOver && !wait.clock ? &wait.isOver : nullptr,
          .atEndOfFrame = wait.atEndOfFrame};
}

const std::any* Routine::YieldedValue() const {
  if (!frame) return nullptr;
  return Promise().awaited.frame ? Promise().awaited.YieldedValue() : &Promise().yielded;
}

bool Routine::Advance(bool waitIsOver) const {
  if (!IsRunning()) return false;
  promise_type& promise = Promise();
  if (promise.executing) return true;

  EndPauses(promise);
  promise.executing = true;
  promise.yielded.reset();
  if ((waitIsOver || !IsStillWaiting()) && IsRunning()) {
    promise.wait.Clear();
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
    return !promise.wait.IsOver();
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
Wait WaitUntilTime(double time) { return {.clock = Time::Now, .end = time, .canSkip = true}; }

}  // namespace tilenook
