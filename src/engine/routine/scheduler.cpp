#include "engine/routine/scheduler.h"

#include <deque>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace tilenook::Scheduler {
namespace {

struct Entry {
  ObjectId owner;
  int64_t lastFrame = 0;
  // How the entry's last step left the routine, so that a frame need not read a routine that only waits.
  Routine::Pause pause;
  Routine routine;
  Kind kind;
};

// A deque, because a step may start routines while its own entry is in use.
std::deque<Entry>& Entries() {
  static auto* entries = new std::deque<Entry>;
  return *entries;
}

void Step(Entry& entry) {
  if (!entry.owner.IsAlive()) entry.routine.Stop();
  entry.lastFrame = Time::FrameCount();
  RunGuarded([&] { entry.routine.Step(); });
  entry.pause = entry.routine.Paused();
}

// Whether the routine still waits as the entry's last step left it, with nothing since that could end it.
bool IsPaused(const Entry& entry) { return entry.owner.IsAlive() && entry.pause.Holds(); }

// A routine that waits for the end of the frame is left until then; stepping one whose clock has not reached
// its end would do nothing.
bool IsDue(const Entry& entry) {
  return IsPaused(entry) ? entry.pause.IsDue() : !entry.routine.WaitsForEndOfFrame();
}

bool WaitsForEndOfFrame(const Entry& entry) {
  return IsPaused(entry) ? entry.pause.atEndOfFrame : entry.routine.WaitsForEndOfFrame();
}

}  // namespace

RoutineHandle Start(const Object& owner, Routine routine, Kind kind) {
  Step(Entries().emplace_back(Entry{.owner = owner.GetId(), .routine = routine, .kind = kind}));
  return RoutineHandle(std::move(routine));
}

void StopAll(const Object& owner, Kind kind) {
  for (const Entry& entry : Entries()) {
    if (entry.owner == owner.GetId() && entry.kind == kind) entry.routine.Stop();
  }
}

void Update() {
  std::deque<Entry>& entries = Entries();
  const int64_t frame = Time::FrameCount();
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    Entry& entry = entries[i];
    if (entry.lastFrame != frame && IsDue(entry)) Step(entry);
  }
}

void UpdateEndOfFrame() {
  std::deque<Entry>& entries = Entries();
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (WaitsForEndOfFrame(entries[i])) Step(entries[i]);
  }
  // A paused routine is still running.
  std::erase_if(entries, [](const Entry& entry) { return !IsPaused(entry) && !entry.routine.IsRunning(); });
}

}  // namespace tilenook::Scheduler
