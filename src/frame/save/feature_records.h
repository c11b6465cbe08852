#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/platform/date_time.h"
#include "progression/status.h"

// The records that features keep inside PrivateData.
namespace tilenook {

// No cooldown has a name yet; ids are plain numbers.
enum class CooldownID {};

struct CooldownData {
  CooldownID id{};
  DateTime startDate;
  float duration = 0;  // Minutes, or CooldownManager's daily or monthly mark.
};

struct FortuneWheelData {
  int claimCount = 0;  // Spins counted toward the box.
  DateTime lastSpin = DateTime::Epoch();
  std::vector<std::string> todayRewards;
  bool hasWatchedAds = false;
};

struct BoosterShopProgress {
  std::vector<std::string> IdList;  // The pack on sale in each slot.
  std::vector<bool> canBuy;
  DateTime resetDate;
};

struct WeeklyEventProgress {
  int currentLevel = 0;  // Stages won this weekend.
  bool hasUnclaimedReward = false;
  int eventID = 0;
  int currentBypass = 0;  // Tokens held.
  DateTime lastTimeCharged;
  std::vector<bool> rewardClaimed;
  bool lastByPassOnHold = false;
  int iapPurchaseCount = 0;
  DateTime resetDate;
};

// The daily tasks and their points track. A task's position in a map or outer list is its difficulty.
struct TaskData {
  OrderedMap<Status, int> dailyTasksProgress;
  DateTime dailyTaskEndDate;
  int totalTaskPoint = 0;
  DateTime mainTaskEndDate;
  std::vector<std::string> mainTaskRewards;
  OrderedMap<Status, int> dailyTasksGoal;
  int dailyTaskRefreshUsed = 0;
  std::vector<Status> randomColorsTask;
  std::vector<bool> mainTaskRewardsClaimed;
  std::vector<std::vector<Status>> shownTasks;
  std::vector<std::vector<Status>> shownRefreshTasks;
  int refreshDailyTasksCount = 0;
  bool alreadyShowAutoPopupWTask = false;
  std::vector<OrderedMap<int, bool>> alreadyShowAutoPopUpReachPercentWTaskList;
};

struct DailyRewardItem {
  DateTime lastClaim;
  std::string id;
  int count = 0;  // Days left to claim.
  int max = 0;    // Days bought in all.
  std::vector<std::string> reward;
};

struct IAPPurchaseData {
  std::string id;
  DateTime purchaseDate;
};

}  // namespace tilenook
