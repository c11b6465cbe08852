#include "events/common/schedule.h"

#include "frame/clock/cooldown_manager.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "services/localisation/translation.h"

namespace tilenook::Schedule {

DateTime Now() { return Core::Instance().timeManager->GetCurrentTime(); }

DateTime Next(Weekday day) {
  DateTime date = Now().Date();
  while (date.DayOfWeek() != day && date < DateTime::Max()) date = date.AddDays(1);
  return date;
}

double SecondsUntil(DateTime date) { return (date - Now()).TotalSeconds(); }

std::string TimeLine(const std::string& label, double seconds) {
  return InReadingOrder({label, " : ", CooldownManager::GetCooldownTextFromTimeLeft(seconds)});
}

}  // namespace tilenook::Schedule
