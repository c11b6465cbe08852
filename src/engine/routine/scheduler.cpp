#include "engine/routine/scheduler.h"

#include <deque>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace tilenook::Scheduler {
namespace {

struct Entry {
  ObjectId owner;
  Routine routine;
  Kind kind;
  int64_t lastFrame;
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
}

}  // namespace

RoutineHandle Start(const Object& owner, Routine routine, Kind kind) {
  Step(Entries().emplace_back(Entry{owner.GetId(), routine, kind, 0}));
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
    if (entry.lastFrame != frame && !entry.routine.WaitsForEndOfFrame()) Step(entry);
  }
}

void UpdateEndOfFrame() {
  std::deque<Entry>& entries = Entries();
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (entries[i].routine.WaitsForEndOfFrame()) Step(entries[i]);
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.routine.IsRunning(); });
}

}  // namespace tilenook::Scheduler
