#pragma once

#include <any>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/object_heap.h"

namespace tilenook {

namespace detail {

// How many routines wait for the end of the frame, so that the end of a frame in which none does, as in most,
// asks no routine.
inline constinit int routinesAtEndOfFrame = 0;

}  // namespace detail

// What a routine waits for with co_await. Made by the functions at the end of this file.
struct Wait {
  std::function<bool()> isOver;  // asked once a frame; none means one frame
  // Or over once this clock reaches `end`, which the scheduler can then tell without stepping the routine.
  double (*clock)() = nullptr;
  double end = 0;
  bool canSkip = false;  // whether it may be over without suspending
  bool atEndOfFrame = false;

  bool IsOver() const { return clock ? clock() >= end : !isOver || isOver(); }
  // As a new wait, which stands for one frame. Most waits have no condition, and then it moves none. Only a
  // routine's own wait is cleared.
  void Clear() {
    if (isOver) isOver = nullptr;
    clock = nullptr;
    end = 0;
    detail::routinesAtEndOfFrame -= static_cast<int>(atEndOfFrame);
    canSkip = atEndOfFrame = false;
  }
  bool await_ready() const { return canSkip && IsOver(); }
  // Moves the condition only where either wait has one, as most waits have none.
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Wait& kept = handle.promise().wait;
    if (isOver || kept.isOver) kept.isOver = std::move(isOver);
    kept.clock = clock;
    kept.end = end;
    kept.canSkip = canSkip;
    detail::routinesAtEndOfFrame += static_cast<int>(atEndOfFrame) - static_cast<int>(kept.atEndOfFrame);
    kept.atEndOfFrame = atEndOfFrame;
  }
  void await_resume() const {}
};

// A sequence that runs across frames, written as a coroutine. It does nothing until it is started
// (Component::StartRoutine), awaited by another routine, or stepped by hand. Copies refer to the same run.
//
// Take parameters by value, and never make a capturing lambda a coroutine: both outlive the call.
// A routine that is a member of an Object ends with that object, whoever runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(const Routine& other);
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept;
  ~Routine();

  // Runs to the next suspension, unless the current wait goes on. False once the routine has ended.
  // Passes on what the routine throws. The routine may stop or replace itself meanwhile. With `waitIsOver`,
  // a caller that has just found the wait over goes on without its being asked again.
  bool Step(bool waitIsOver = false) const;

  // Ends the routine and those it awaits. One that is running goes on to its next suspension.
  void Stop() const;

  bool IsRunning() const;
  bool WaitsForEndOfFrame() const;

  // What the routine waits for, taken after a step so that the scheduler can tell when it is due without
  // stepping the routine: the end of the frame, a clock, or the routine's own condition, which the scheduler
  // then asks in its place. It holds until the routine is stepped or stopped again or the object it is a
  // member of ends, and Holds() does not read the frame.
  struct Pause {
    ObjectId self;
    uint32_t slot = 0;
    uint32_t changes = 0;
    double (*clock)() = nullptr;
    double end = 0;
    const std::function<bool()>* isOver = nullptr;  // in the routine's frame, which the pause keeps as it is
    bool atEndOfFrame = false;

    bool Holds() const;  // inline below, as the scheduler asks it of every entry a few times a frame
    // Whether a step before the end of the frame would find the clock's wait over.
    bool IsDue() const { return !atEndOfFrame && clock() >= end; }
  };
  // One that never holds while the routine runs, awaits another routine or waits for a frame.
  Pause Paused() const;

  // The value that the last Step ended on with co_yield, if it is a T.
  template <typename T>
  const T* Yielded() const {
    return std::any_cast<T>(YieldedValue());
  }

  // Awaiting a routine runs it as part of the caller: at once, with its yields and exceptions passed on.
  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(std::coroutine_handle<promise_type> handle);

  promise_type& Promise() const;
  const std::any* YieldedValue() const;
  bool Advance(bool waitIsOver = false) const;
  bool IsStillWaiting() const;
  void RethrowFailure() const;

  // Inside the coroutine's frame, which goes with the last copy. The promise counts the copies, so that a
  // copy touches nothing beside the frame; routines live on the main thread only.
  promise_type* frame = nullptr;
};

namespace detail {

// Each routine's slot in the table of how often it was stepped or stopped since a pause, which routine.cpp
// keeps. A plain pointer to the table, which moves whenever it grows, so that Pause::Holds needs no guard of
// a static.
uint32_t TakeRoutineSlot();
void FreeRoutineSlot(uint32_t slot);
inline constinit uint32_t* routineChanges = nullptr;

}  // namespace detail

// Only a pause taken of a routine reads the table, so the table has its slot.
inline bool Routine::Pause::Holds() const {
  return (clock || isOver || atEndOfFrame) && detail::routineChanges[slot] == changes &&
         (self == ObjectId{} || self.IsAlive());
}

struct Routine::promise_type {
  promise_type() = default;
  ~promise_type() {
    detail::FreeRoutineSlot(slot);
    detail::routinesAtEndOfFrame -= static_cast<int>(wait.atEndOfFrame);
  }
  promise_type(const promise_type&) = delete;
  promise_type& operator=(const promise_type&) = delete;
  template <typename First, typename... Rest>
  explicit promise_type(const First& first, const Rest&... /*rest*/) {
    if constexpr (std::is_polymorphic_v<First>) {
      if (const auto* object = dynamic_cast<const Object*>(&first)) self = object->GetId();
    }
  }

  // Frames lie beside the objects whose routines they are.
  static void* operator new(std::size_t size) {
    return ObjectHeap::Allocate(size, alignof(std::max_align_t));
  }
  static void operator delete(void* frame, std::size_t size) {
    ObjectHeap::Free(frame, size, alignof(std::max_align_t));
  }

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  // Hands a value to whoever steps the routine, and waits for the next step.
  std::suspend_always yield_value(std::any value) {
    yielded = std::move(value);
    return {};
  }

  // Not stopped, and the object that it is a member of still exists.
  bool MayGoOn() const { return !stopped && (self == ObjectId{} || self.IsAlive()); }

  // What a step reads comes first, beside the frame's own header.
  int copies = 0;  // of the Routine
  uint32_t slot = detail::TakeRoutineSlot();
  bool stopped = false;
  bool executing = false;
  bool paused = false;  // a Pause was taken since the last step or stop
  ObjectId self;
  Routine awaited;
  Wait wait;
  std::any yielded;
  std::exception_ptr failure;
};

// Inline, as the scheduler copies, drops and asks a routine several times for each step.
inline Routine::Routine(const Routine& other) : frame(other.frame) {
  if (frame) ++frame->copies;
}

inline Routine& Routine::operator=(Routine other) noexcept {
  std::swap(frame, other.frame);
  return *this;
}

inline Routine::~Routine() {
  if (frame && --frame->copies == 0) Handle::from_promise(*frame).destroy();
}

inline Routine::promise_type& Routine::Promise() const { return *frame; }

inline bool Routine::IsRunning() const {
  return frame && Promise().MayGoOn() && (Promise().executing || !Handle::from_promise(*frame).done());
}

struct Routine::Awaiter {
  Routine routine;

  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> caller) const;
  void await_resume() const { routine.RethrowFailure(); }
};

// A routine that the frame loop steps. Awaiting the handle waits for the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Routine routine) : routine(std::move(routine)) {}

  bool IsRunning() const { return routine.IsRunning(); }
  void Stop() const { routine.Stop(); }
  Wait operator co_await() const;

 private:
  Routine routine;
};

[[nodiscard]] Wait NextFrame();
// After this frame has been drawn.
[[nodiscard]] Wait EndOfFrame();
// Both take at least one frame. Real seconds ignore the time scale.
[[nodiscard]] Wait WaitSeconds(float seconds);
[[nodiscard]] Wait WaitRealSeconds(float seconds);
// These ask at once, and then once a frame.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);
// The condition is kept as it comes rather than in a function object of its own, so that a small one takes
// no room on the heap: a bomb mix makes dozens of these waits, for clips and routines that run on.
template <typename Condition>
[[nodiscard]] Wait WaitWhile(Condition condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}
// Until Time::Now() reaches the time: like WaitUntil, but the scheduler leaves the routine alone meanwhile.
[[nodiscard]] Wait WaitUntilTime(double time);

}  // namespace tilenook
