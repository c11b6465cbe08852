/*
 * Keeps the state of the daily level: which level and rewards are due, how many chances are lost,
 * and when a new day wipes the slate. Init needs server time and a readable configuration; it then
 * rolls the day over, picks the reward tier and fetches the levels, which may arrive later.
 * Progress lives in the private save data, and the changes to losses, completion and attempts are
 * saved at once. The level index follows the date unless cheats move it.
 */
#include "events/daily/level_of_the_day.h"

#include <stdexcept>

#include "board/level/level_data.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "events/remote_event_manager.h"
#include "frame/clock/game_time.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

constexpr int kLevelsShownLocked = 10;
constexpr char kPackage[] = "leveloftheday_level";

enum class Occasion { Launch, OpenWindow };

PrivateData& Record() { return SaveManager::privateData(); }
// Indexes start at 0: the 1st of the month gives 0, the 31st gives 30.
int TodaysElement() { return GameTime::Server().Day() - 1; }

// Empty, after a warning, unless every tier pays something.
std::vector<std::vector<RegularData>> ParseTiers(const std::vector<std::string>& texts) {
  try {
    if (texts.empty()) throw std::invalid_argument("There are none");
    std::vector<std::vector<RegularData>> tiers;
    for (const std::string& text : texts) {
      auto& tier = tiers.emplace_back();
      for (const std::string& piece : Utilities::GetPureRegularItemList({text})) {
        for (const RegularData& reward : Utilities::ParseRegular(piece)) tier.push_back(reward);
      }
      // One bad tier rejects the whole list, since Init would otherwise offer a day that pays
      // nothing.
      if (tier.empty()) throw std::invalid_argument("One is empty");
    }
    return tiers;
  } catch (const std::exception& problem) {
    Log::Warning(std::string("The tiers of the level of the day cannot be read: ") + problem.what());
    return {};
  }
}

// Days count from the moment at which the last new day was first seen. A clock set back changes nothing.
bool RollOver(Occasion occasion) {
  DateTime& start = Record().levelofthedayStartEventDate;
  const DateTime now = GameTime::Server();
  if (start.Date() >= now.Date()) return false;
  // The exchange stores the new start and hands back the old one, so the difference is the time
  // since the last new day was seen. From Monday 10:00 to Tuesday 09:00 is 0.96 days, and an unwon
  // Monday costs nothing; by Tuesday 11:00 it is 1.04, and the tier is lost.
  const double days = (now - std::exchange(start, now)).TotalDays();
  const bool missedADay = days > 1 && !LevelOfTheDay::IsComplete();
  // IsComplete had to be read before this call, which clears it. After a won day the tier falls
  // back only at launch, and only when more than two days have passed.
  LevelOfTheDay::ResetEvent(missedADay || (occasion == Occasion::Launch && days > 2));
  return true;
}

}  // namespace

EventStatus LevelOfTheDay::LevelOfTheDayClass::Status() const {
  return leveling && TodaysElement() < leveling->Count() ? EventStatus::OnProgress : EventStatus::NotReady;
}

double LevelOfTheDay::LevelOfTheDayClass::GetEventTimeLeft() {
  // Counts to 23:59:59, so during the last second the difference turns negative and is held at 0.
  return std::max(Schedule::SecondsUntil(GameTime::Server().Date().AddDays(1).AddSeconds(-1)), 0.0);
}

void LevelOfTheDay::Init() {
  // Leaving early changes nothing, so a later call can try again once server time is there.
  if (Initialized || !Core::Instance().timeManager->IsServerTimeAvailable()) return;
  const RemoteEventData* configuration = EventConfiguration();
  if (!configuration || !configuration->AllowsLevelOfTheDay()) return;
  auto tiers = ParseTiers(configuration->LOTDRewards);
  if (tiers.empty()) return;

  // The event must exist before the steps below, which read its tiers and store the levels in it.
  // The rollover comes before the choice of rewards because it may put the tier back to 0.
  currentActiveEvent = {.rewards = std::move(tiers)};
  RollOver(Occasion::Launch);
  TakeRewardsOfTier();
  DownloadLeveling();
  Initialized = true;
  currentLevelElement = TodaysElement();
}

// The last tier repeats, also for a tier that was saved under a longer list.
void LevelOfTheDay::TakeRewardsOfTier() {
  const auto& tiers = currentActiveEvent->rewards;
  // With five tiers a saved 7 becomes min(7, 4) = 4, the last. Init refuses an empty list, so
  // there is one to take.
  rewardsList = tiers.at(std::min(Record().levelofthedayTierRewards, Count(tiers) - 1));
}

void LevelOfTheDay::DownloadLeveling() {
  if (TESTING_MODE)
    return UseLeveling(
        EventLevels::Parse(Files::Read(Device::DataFolder() + "/LevelOfTheDayLevel.xml").value_or("")));
  const auto onLoaded = [this](const PackageRef& package) {
    UseLeveling(EventLevels::FromPackage(package, kPackage));
  };
  // Until the package arrives there is no leveling, so Status reports NotReady and the level
  // cannot be played.
  FetchEventPackage(kPackage, kPackage, IfAlive(onLoaded));
}

void LevelOfTheDay::UseLeveling(std::optional<EventLevels> leveling) {
  LevelOfTheDayClass& event = currentActiveEvent.value();
  event.leveling = std::move(leveling);
  if (event.Status() != EventStatus::OnProgress) Log::Warning("There is no level of the day for today");
}

bool LevelOfTheDay::IsAnyEventAvailable() const {
  return Initialized && Core::Instance().timeManager->IsServerTimeAvailable();
}

bool LevelOfTheDay::IsPlayable() const {
  return IsAnyEventAvailable() && currentActiveEvent->Status() == EventStatus::OnProgress && !IsComplete();
}

bool LevelOfTheDay::HasUnlocked() { return SaveManager::publicData().currentLevelPlayed >= LEVEL_TO_UNLOCK; }

bool LevelOfTheDay::CanShow() {
  // With the unlock at 100 the button appears from 90 on.
  return SaveManager::publicData().currentLevelPlayed >= LEVEL_TO_UNLOCK - kLevelsShownLocked;
}

bool LevelOfTheDay::IsComplete() { return Record().levelofthedayComplete; }

// Not a plain query: the count below may book an abandoned attempt and save.
bool LevelOfTheDay::IsFail() { return GetLevelLoseCount() >= kChances && !IsComplete(); }

int LevelOfTheDay::GetLevelLoseCount() {
  // FailLevel clears the flag through SetLosses, so one abandoned attempt is counted once. With
  // one loss saved and the flag set, this call returns 2, and so does the next.
  if (Record().levelofthedayHasPlayedGame && !IsComplete()) FailLevel();
  return Record().levelofthedayLoseCounter;
}

LevelDesign LevelOfTheDay::GetCurrentDesign() {
  // With cheats on, the level chosen by StepLevel is kept.
  if (!Settings::cheatActivate) currentLevelElement = TodaysElement();
  return currentActiveEvent.value().leveling.value().Design(currentLevelElement);
}

void LevelOfTheDay::PlayLevel() {
  // Saved before the level is played, so that an attempt cut short by closing the game is still
  // found and counted by GetLevelLoseCount.
  Record().levelofthedayHasPlayedGame = true;
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Play Level of The Day", {{"retry", Record().levelofthedayLoseCounter}});
}

void LevelOfTheDay::CompleteLevel() const {
  if (!Initialized) return;
  PrivateData& record = Record();
  // Paying may save, so the day is closed first.
  record.levelofthedayComplete = true;
  record.levelofthedayHasPlayedGame = false;
  // Goes up one tier and stops at the last. Of five tiers, 2 becomes 3, while 4 becomes min(4, 3)
  // + 1 = 4; a single tier gives min(0, -1) + 1 = 0.
  record.levelofthedayTierRewards =
      std::min(record.levelofthedayTierRewards, Count(currentActiveEvent->rewards) - 2) + 1;
  ++record.levelOfTheDayConsecutiveWin;
  // Pays the list chosen earlier, not the tier that was just raised.
  Utilities::AddRegular(rewardsList);
  SaveManager::SaveGame();

  WrapperClass::LogEvent("Complete Level of The Day", {{"retry", record.levelofthedayLoseCounter},
                                                       {"streak", record.levelOfTheDayConsecutiveWin}});
  if (std::ranges::count(rewardsList, RegularType::SeasonalCurrency, &RegularData::type) > 0) {
    WrapperClass::LogEvent("earn_coupon_LOTD");
  }
}

void LevelOfTheDay::FailLevel() {
  Log::Info("LOTD Fail Level");
  SetLosses(Record().levelofthedayLoseCounter + 1);
}

// Writing the same count again clears the played flag, so no loss is booked for the attempt.
void LevelOfTheDay::CancelLevel() { SetLosses(Record().levelofthedayLoseCounter); }

void LevelOfTheDay::SetLosses(int count) {
  PrivateData& record = Record();
  record.levelofthedayLoseCounter = count;
  // Both flags go with any change of the count, so calling this on a won day opens that day again.
  record.levelofthedayComplete = record.levelofthedayHasPlayedGame = false;
  SaveManager::SaveGame();
}

void LevelOfTheDay::ResetEvent(bool resetReward) {
  // Only set here; the save comes with SetLosses below.
  if (resetReward) Record().levelofthedayTierRewards = Record().levelOfTheDayConsecutiveWin = 0;
  SetLosses(0);
}

void LevelOfTheDay::CheckForNewDay() {
  if (Initialized && RollOver(Occasion::OpenWindow)) currentLevelElement = TodaysElement();
}

void LevelOfTheDay::StepLevel(int step) {
  if (!Initialized || !currentActiveEvent->leveling) return;
  const int count = currentActiveEvent->leveling->Count();
  // Adding the count keeps a step back from going negative: with 31 levels, 0 - 1 + 31 gives 30,
  // and 30 + 1 + 31 wraps to 0.
  currentLevelElement = (currentLevelElement + step + count) % count;
  // A step forward also clears the tier and the streak, and a step back keeps them, so the rewards
  // are taken anew afterwards.
  ResetEvent(step > 0);
  TakeRewardsOfTier();
}

}  // namespace tilenook
