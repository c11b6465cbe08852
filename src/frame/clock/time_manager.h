#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace tilenook {

enum class ServerTimeStatus { NotAvailable, Fetching, Available };

// The game clock, in UTC. It ticks in whole seconds, and resets the daily counters when it crosses midnight
// while the game runs.
class TimeManager : public Component {
 public:
  // The ticking clock plus the debug panel's offset.
  DateTime ServerTime() const;
  // For a time source: from now on the clock follows this time.
  void ReportServerTime(DateTime now);
  bool IsServerTimeAvailable() const { return serverStatus == ServerTimeStatus::Available; }

  // The "now" of timed features: ServerTime when a source has reported one, or else the device's time.
  DateTime GetCurrentTime() const;
  // 1 on the first day.
  int GetTotalDaysPlayed() const;

  std::string CurrentMonth() const { return ServerTime().Format("MMMM"); }
  std::string CurrentYear() const { return ServerTime().Format("yyyy"); }
  // "March_2030". The count is 0 or negative.
  std::string GetPreviousMonthAndYear(int totalMonthsBack) const;

  // The time that the clock follows, to the millisecond and without the offset.
  DateTime SourceTime() const;

  ServerTimeStatus serverStatus = ServerTimeStatus::NotAvailable;
  bool canUpdateLoginInfoToDB = false;  // The daily update waits for this: the player has left the title.

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine SetLoginInfo();

  DateTime _serverTime;
  DateTime firstFetchedServerTime;
  double fetchServerTimeSecondsSinceStartup = 0;
};

}  // namespace tilenook
