#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/platform/date_time.h"
#include "frame/singleton.h"

namespace tilenook {

// The player's lives: one is spent to start a level and one comes back every half hour. The count and the
// dates live in the player record.
class LifeManager : public Singleton<LifeManager> {
 public:
  static constexpr int kMaxLives = 5;
  static constexpr int kEachLifeCost = 1800;  // seconds

  // Starts the tick that regains lives. It may be called again at any time.
  void Init();

  int CurrentLives() const;
  bool IsFull() const { return CurrentLives() >= kMaxLives; }
  bool IsInfiniteLife() const { return GetInfiniteLiveTimeLeft() > 0; }
  bool CanPlay() const { return CurrentLives() > 0 || IsInfiniteLife(); }
  // The next life is regained kEachLifeCost after this.
  DateTime LastTimeLifeChanged() const;

  // In seconds. The first two give -1 when lives are full; the third is negative once the period is over.
  double GetNextLiveTimeLeft() const;
  double GetFullLiveTimeLeft() const;
  double GetInfiniteLiveTimeLeft() const;

  // These three save. Each life added puts off the next regained one by a whole period.
  void AddLives(int count);
  void ReducesLives(int count);
  void AddInfiniteLife(int minutes);
  // For the life that a won level gives back: the timer runs on, and the caller saves.
  void ForceChangeLife(int count);

  // The tick.
  void UpdateView();

  // Calls `refresh` on every change and every tick. While anybody watches, unlimited lives halt regaining.
  void Watch(const Object& watcher, const Action& refresh);
  void StopWatching(const Object& watcher);

  Event<int, int> LivesAdded;    // the new count, then the change asked for
  Event<int, int> LivesReduced;  // likewise
  Event<> TimeUpdated;

 private:
  double SecondsWaited() const;
  void Store(int lives, DateTime anchor);

  DateTime initTime;  // stands in for an anchor that was never saved
  std::vector<ObjectId> watchers;
};

}  // namespace tilenook
