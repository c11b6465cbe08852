/*
 * Keeps a clock that follows a reported time, or the device's clock until one is reported. A
 * report stores the time together with the seconds since start-up, and SourceTime extends that
 * pair. Each update moves the ticking time towards the source in whole seconds, and a new date
 * starts the routine that updates the login record and daily counters. The debug offset is added
 * only on reading, so the ticking time never contains it.
 */
#include "frame/clock/time_manager.h"

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/platform/wall_clock.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

// Notes today as played. True when the last day played was an earlier one.
bool NoteDayPlayed(DateTime today) {
  PublicData& data = SaveManager::publicData();
  // Stores today and hands back the old value in one step, so a second call on the same day
  // returns false.
  const DateTime lastPlayed = std::exchange(data.lastTimePlayed, today);
  if (lastPlayed.IsSet()) return (today - lastPlayed).Days() > 0;

  if (!data.firstDayPlayed.IsSet()) {
    // A first day already held in the private record wins over today.
    const DateTime older = SaveManager::privateData().firstDayPlayed;
    data.firstDayPlayed = older.IsSet() ? older : today;
  }
  return true;
}

void ResetDailyCounters() {
  SaveManager::playerData().todayTotalSession = 1;
  PrivateData& data = SaveManager::privateData();
  data.voteCountToday = 0;
  data.submissionCountToday = 0;
  data.varnelleOfferLimit = 0;
  std::fill(data.limitAdsBonusCounter.begin(), data.limitAdsBonusCounter.end(), 0);
  FortuneWheel::Instance().GenerateNewRewards();
}

}  // namespace

DateTime TimeManager::ServerTime() const {
  return _serverTime.AddMinutes(static_cast<double>(SaveManager::playerData().addedTime));
}

void TimeManager::ReportServerTime(DateTime now) {
  _serverTime = firstFetchedServerTime = now;
  // Together with the reported time this anchors SourceTime: 12:00:00 reported at second 40 reads
  // as 12:01:00 at second 100.
  fetchServerTimeSecondsSinceStartup = Time::SinceStartup();
  serverStatus = ServerTimeStatus::Available;
}

DateTime TimeManager::GetCurrentTime() const {
  return IsServerTimeAvailable() ? ServerTime() : WallClock::UtcNow();
}

int TimeManager::GetTotalDaysPlayed() const {
  // Needs firstDayPlayed to be set. Played first on 1 March, 4 March gives 3 + 1 = 4.
  return (GetCurrentTime().Date() - SaveManager::publicData().firstDayPlayed).Days() + 1;
}

std::string TimeManager::GetPreviousMonthAndYear(int totalMonthsBack) const {
  // In March 2030, 0 gives "March_2030" and -1 gives "February_2030".
  if (totalMonthsBack <= 0) return ServerTime().AddMonths(totalMonthsBack).Format("MMMM_yyyy");
  Log::Error("Invalid totalMonthsBack ! Value must below -1 and must integer!");
  return "NOT AVAILABLE";
}

DateTime TimeManager::SourceTime() const {
  if (!IsServerTimeAvailable()) return WallClock::UtcNow();
  return firstFetchedServerTime.AddSeconds(Time::SinceStartup() - fetchServerTimeSecondsSinceStartup);
}

void TimeManager::OnCreate() { _serverTime = WallClock::UtcNow(); }

// Ticks are measured against the source, not counted, so slow frames lose no time.
void TimeManager::OnUpdate() {
  const DateTime before = _serverTime;
  // With the source 2.7 seconds ahead the clock moves 2, and the other 0.7 counts in later frames.
  // A source that lies behind pulls the clock back.
  _serverTime = before.AddSeconds(std::floor((SourceTime() - before).TotalSeconds()));
  if (_serverTime.Date() > before.Date()) StartRoutine(SetLoginInfo());
}

void TimeManager::OnApplicationPause(bool paused) {
  if (paused) {
    Log::Info("Pause:" + WallClock::LocalNow().ToString());
  } else if (ServerTime().Year() > 2000) {
    _serverTime = SourceTime();
  }
}

Routine TimeManager::SetLoginInfo() {
  co_await WaitUntil([this] { return canUpdateLoginInfoToDB; });
  // Comes before GetTotalDaysPlayed below, since on a first run it is what sets firstDayPlayed.
  if (NoteDayPlayed(GetCurrentTime().Date())) ResetDailyCounters();
  Log::Info("Update login info");
  SaveManager::SaveGame();

  const int daysReturned = GetTotalDaysPlayed() - 1;
  if (daysReturned == 3 || daysReturned == 5 || daysReturned == 10) {
    WrapperClass::LogEvent(fmt::format("player_returned_day_{}", daysReturned));
  }
}

}  // namespace tilenook
