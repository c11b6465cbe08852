#pragma once

#include "engine/core/object.h"
#include "engine/routine/routine.h"

// Steps the started routines once a frame, in the order in which they were started.
namespace tilenook::Scheduler {

// Timers are routines that outlast their owner's deactivation.
enum class Kind { Routine, Timer };

// Runs the first step at once. The routine ends with its owner.
RoutineHandle Start(const Object& owner, Routine routine, Kind kind);
void StopAll(const Object& owner, Kind kind);

void Update();
void UpdateEndOfFrame();

}  // namespace tilenook::Scheduler
