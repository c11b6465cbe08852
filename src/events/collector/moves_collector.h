#pragma once

#include <optional>
#include <vector>

#include "events/common/schedule.h"
#include "frame/clock/game_time.h"
#include "frame/rewards/regular_data.h"
#include "frame/singleton.h"

namespace tilenook {

// The Friday event: the moves left over from won levels add up, and each target reached on the way pays.
class MovesCollector : public Singleton<MovesCollector> {
 public:
  static constexpr int UNLOCK_LEVEL = 30;
  static inline bool TESTING_MODE = false;

  // One Friday in UTC. Its dates are fixed for the run; on a Saturday it has expired.
  struct MovesCollectorClass {
    bool HasExpired() const { return endDate < GameTime::Now(); }
    bool IsReady() const { return startDate < GameTime::Now() && !HasExpired(); }
    double GetEventTimeLeft() const { return HasExpired() ? -1 : Schedule::SecondsUntil(endDate); }

    DateTime startDate;
    DateTime endDate;
  };

  // At every start of the hub; it does its work on the event's day.
  void Init();
  // From the title, under TESTING_MODE.
  void InitTestingMode() { Init(); }

  bool IsAnyEventAvailable() const;
  static bool HasUnlocked();
  // The button shows, locked, for the last levels before the event unlocks.
  static bool CanShow();
  // Unlike the counting, this needs server time.
  bool CanPopUpWindow() const;
  // Some reward waits to be claimed.
  bool ShouldShowWindow() const;
  // Whether a win counts now.
  bool IsCounting() const;

  static int CurrentMovesCount();
  int TotalMoves() const { return targetsMove.empty() ? 0 : targetsMove.back(); }
  bool IsComplete() const { return CurrentMovesCount() >= TotalMoves(); }
  // How many more the next target needs.
  int MovesToNextTarget() const;
  static bool IsClaimed(int target);
  bool IsLastRewardClaimed() const;
  bool CanClaim(int target) const;

  // Both save. A reward floats up from the world position.
  void AddMovesCount(int move);
  void Claim(int target, Vec2 position) const;
  // Money and gems grow with every second finished room.
  void TryAddRewardBonus();

  bool Initialized = false;
  int movesLeft = 0;  // the last addition, until the button has shown it
  int movesCountBeforeAddMovesLeft = 0;
  std::optional<MovesCollectorClass> currentActiveEvent;
  std::vector<int> targetsMove;
  std::vector<RegularData> rewardsList;  // one for each target

 private:
  bool IsDue() const;
  void ReadTargets();
  void SyncRecord();

  int currentMultipler = 0;  // the steps of the room bonus that the rewards hold already
};

}  // namespace tilenook
