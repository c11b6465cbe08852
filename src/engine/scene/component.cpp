/*
 * Passes a component's state changes to Lifecycle and its routines and timers to Scheduler. Timers
 * are coroutines too, and the Kind given at the start lets deactivation stop the routines while
 * CancelCalls ends just the timers.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

Routine After(float delay, Action action) {
  co_await WaitSeconds(delay);
  action();
}

Routine Every(float delay, float interval, Action action) {
  co_await WaitSeconds(delay);
  while (true) {
    // Guarded here, so that an action that throws is called again after the interval; in After,
    // the exception ends the routine.
    RunGuarded(action);
    co_await WaitSeconds(interval);
  }
}

}  // namespace

const std::string& Component::Name() const { return ownerNode->name; }

void Component::SetEnabled(bool enabled) {
  enabledSelf = enabled;
  Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabledSelf && ownerNode->IsActiveInHierarchy(); }

void Component::Remove() { Lifecycle::DestroyLater(*this); }
void Component::RemoveNow() { Lifecycle::DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!ownerNode->IsActiveInHierarchy()) {
    Log::Warning("A routine was not started, because " + Name() + " is inactive");
    return {};
  }
  // Set before Start, which runs the first step at once: if that step deactivates the node,
  // StopAllRoutines needs the flag to stop this routine.
  hasRoutines = true;
  return Scheduler::Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StopStartedRoutines() { Scheduler::StopAll(*this, Scheduler::Kind::Routine); }

RoutineHandle Component::CallLater(float delay, Action action) {
  return Scheduler::Start(*this, After(delay, std::move(action)), Scheduler::Kind::Timer);
}

RoutineHandle Component::CallRepeating(float delay, float interval, Action action) {
  return Scheduler::Start(*this, Every(delay, interval, std::move(action)), Scheduler::Kind::Timer);
}

void Component::CancelCalls() { Scheduler::StopAll(*this, Scheduler::Kind::Timer); }

}  // namespace tilenook
