#include "engine/routine/scheduler.h"

#include <vector>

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

// In the order in which they were started. A step may start routines, which may move the entries, so a step
// finds its entry again by its place. The list itself stays where it is, so a frame looks it up once and
// hands it on.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

// How many entries each slot of the object table owns, so that stopping an object's routines can end the
// search at the last of them: deactivating a node asks that of each of its components, and a bomb mix
// deactivates dozens of chips, whose routines were mostly started long before the others.
std::vector<uint32_t>& EntriesOwned() {
  static auto* owned = new std::vector<uint32_t>;
  return *owned;
}

uint32_t& EntriesOwnedBy(ObjectId owner) {
  std::vector<uint32_t>& owned = EntriesOwned();
  if (owner.index >= owned.size()) owned.resize(owner.index + 1);
  return owned[owner.index];
}

void Step(std::vector<Entry>& entries, size_t place, bool waitIsOver = false) {
  Entry& entry = entries[place];
  if (!entry.owner.IsAlive()) entry.routine.Stop();
  entry.lastFrame = Time::FrameCount();
  const Routine routine = entry.routine;
  RunGuarded([&] { routine.Step(waitIsOver); });
  entries[place].pause = routine.Paused();
}

// Whether the routine still waits as the entry's last step left it, with nothing since that could end it.
bool IsPaused(const Entry& entry) { return entry.owner.IsAlive() && entry.pause.Holds(); }

// Asks a paused routine's condition once, in the routine's place. One that throws ends the routine, as it
// would in a step.
bool IsConditionMet(std::vector<Entry>& entries, size_t place) {
  const std::function<bool()>& isOver = *entries[place].pause.isOver;  // in the routine's frame
  bool met = false;
  if (!RunGuarded([&] { met = isOver(); })) entries[place].routine.Stop();
  return met;
}

// Steps the routine unless it only goes on waiting. One that waits for the end of the frame is left until
// then, and one whose clock has not reached its end or whose condition is not met would do nothing.
void StepWhenDue(std::vector<Entry>& entries, size_t place) {
  const Entry& entry = entries[place];
  if (!IsPaused(entry)) {
    if (!entry.routine.WaitsForEndOfFrame()) Step(entries, place);
  } else if (!entry.pause.isOver) {
    if (entry.pause.IsDue()) Step(entries, place);
  } else if (IsConditionMet(entries, place)) {
    Step(entries, place, true);
  }
}

bool WaitsForEndOfFrame(const Entry& entry) {
  return IsPaused(entry) ? entry.pause.atEndOfFrame : entry.routine.WaitsForEndOfFrame();
}

}  // namespace

RoutineHandle Start(const Object& owner, Routine routine, Kind kind) {
  ++EntriesOwnedBy(owner.GetId());
  std::vector<Entry>& entries = Entries();
  entries.push_back(Entry{.owner = owner.GetId(), .routine = routine, .kind = kind});
  Step(entries, entries.size() - 1);
  return RoutineHandle(std::move(routine));
}

void StopAll(const Object& owner, Kind kind) {
  // Entries of an object that is gone may still own the slot's count until they are erased.
  const ObjectId id = owner.GetId();
  uint32_t left = EntriesOwnedBy(id);
  std::vector<Entry>& entries = Entries();
  for (auto entry = entries.begin(); left > 0 && entry != entries.end(); ++entry) {
    if (entry->owner.index != id.index) continue;
    --left;
    if (entry->owner == id && entry->kind == kind) entry->routine.Stop();
  }
}

void Update() {
  std::vector<Entry>& entries = Entries();
  const int64_t frame = Time::FrameCount();
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (entries[i].lastFrame != frame) StepWhenDue(entries, i);
  }
}

void UpdateEndOfFrame() {
  std::vector<Entry>& entries = Entries();
  // Once no routine waits for the end of the frame, none of the rest needs a step.
  for (size_t i = 0, count = entries.size(); i < count && detail::routinesAtEndOfFrame > 0; ++i) {
    if (WaitsForEndOfFrame(entries[i])) Step(entries, i);
  }
  // A paused routine is still running.
  std::erase_if(entries, [](const Entry& entry) {
    const bool ended = !IsPaused(entry) && !entry.routine.IsRunning();
    if (ended) --EntriesOwned()[entry.owner.index];
    return ended;
  });
}

}  // namespace tilenook::Scheduler
