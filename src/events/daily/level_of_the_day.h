#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/common/event_levels.h"
#include "events/common/schedule.h"
#include "frame/rewards/regular_data.h"
#include "frame/singleton.h"

namespace tilenook {

// One special level for each day of the month, with three chances. Wins on consecutive days climb through the
// tiers of rewards. It runs only while the clock reports server time.
class LevelOfTheDay : public Singleton<LevelOfTheDay> {
 public:
  static constexpr int LEVEL_TO_UNLOCK = 100;
  static constexpr int kChances = 3;
  // For designers: the levels come from "LevelOfTheDayLevel.xml" in the data folder.
  static inline bool TESTING_MODE = false;

  // The tiers and the levels, which are fixed for the run.
  struct LevelOfTheDayClass {
    // On progress while the level file holds a level for today.
    EventStatus Status() const;
    // Seconds until the day's last.
    static double GetEventTimeLeft();

    std::vector<std::vector<RegularData>> rewards;
    std::optional<EventLevels> leveling;
  };

  // At every start of the hub; it does nothing once the event has started.
  void Init();
  // From the title, under TESTING_MODE.
  void InitTestingMode() { Init(); }

  bool IsAnyEventAvailable() const;
  // Today's level has arrived and has not been won.
  bool IsPlayable() const;
  static bool HasUnlocked();
  // The button shows, locked, for the last levels before the event unlocks.
  static bool CanShow();
  static bool IsComplete();
  static bool IsFail();
  // An attempt that was left without a result is first counted as a loss.
  static int GetLevelLoseCount();

  // Throws when there is no level for today.
  LevelDesign GetCurrentDesign();

  // All of these save.
  static void PlayLevel();
  void CompleteLevel() const;
  static void FailLevel();
  // Takes back an attempt whose level could not be started.
  static void CancelLevel();
  static void SetLosses(int count);
  static void ResetEvent(bool resetReward);
  // For the open window: clears the day once the date has moved on.
  void CheckForNewDay();
  // With cheats: the next or the previous level of the file.
  void StepLevel(int step);

  bool Initialized = false;
  int currentLevelElement = 0;  // the day of the month, from 0
  std::optional<LevelOfTheDayClass> currentActiveEvent;
  std::vector<RegularData> rewardsList;  // of the tier that was due when the run began

 private:
  void DownloadLeveling();
  void UseLeveling(std::optional<EventLevels> leveling);
  void TakeRewardsOfTier();
};

}  // namespace tilenook
