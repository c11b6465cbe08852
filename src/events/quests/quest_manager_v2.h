#pragma once

#include <map>
#include <optional>

#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "events/quests/quest_rewards.h"

namespace tilenook {

class QuestView;

// The outcome of a normal level that has yet to move a step. The numbers are saved.
enum class QuestStatus { None, Won, NotWon };

// The weekday quests, which reward a run of won normal levels. They run only on server time.
class QuestManagerV2 {
 public:
  // Offered today, though perhaps still locked.
  static bool IsQuestAvailable(QuestType quest);
  // The available quest. Wednesday's, should a cheat make both so.
  static std::optional<QuestType> CurrentQuestType();
  static bool HasUnlocked(QuestType quest);
  // Only an active quest has steps, rewards and a pop-up.
  static bool IsActive(QuestType quest) { return HasUnlocked(quest) && IsQuestAvailable(quest); }
  // The first level whose result counts.
  static int FirstLevel(QuestType quest);
  static DateTime EndDate(QuestType quest);

  // 0 unless the quest is active.
  static int CurrentStep(QuestType quest);
  static QuestSteps CurrentSteps();

  // Drops the step of an earlier week, then applies the waiting outcome.
  static void UpdateStep(QuestType quest);
  static void UpdateSteps();
  // Ignored while no quest is active.
  static void UpdateQuestStatus(QuestStatus status);

  // Overrides the configuration's switch for this run.
  static void ForceSetActivation(QuestType quest, bool isOn);
  static bool IsAnyViewOnScreen();

  static inline std::map<QuestType, bool> hasShowPopUp;  // in this run
  static inline std::map<QuestType, Ref<QuestView>> activeView;

 private:
  static bool CanShowQuest(QuestType quest);
  static bool CanActivateQuest(QuestType quest);
  static void ResetFinishedPeriod(QuestType quest);

  static inline std::map<QuestType, DateTime> _endDate;
};

}  // namespace tilenook
