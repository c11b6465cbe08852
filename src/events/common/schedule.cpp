/*
 * Turns the game clock into event dates, seconds left and the countdown lines shown to the player.
 */
#include "events/common/schedule.h"

#include "frame/clock/cooldown_manager.h"
#include "frame/clock/game_time.h"
#include "services/localisation/translation.h"

namespace tilenook::Schedule {

DateTime Next(Weekday day) {
  // On the wanted weekday itself this is the midnight that began today, so SecondsUntil then gives
  // zero or less.
  DateTime date = GameTime::Now().Date();
  while (date.DayOfWeek() != day && date < DateTime::Max()) date = date.AddDays(1);
  return date;
}

double SecondsUntil(DateTime date) { return (date - GameTime::Now()).TotalSeconds(); }

std::string TimeLine(std::string_view phrase, double seconds) {
  return FillPhrase(phrase, CooldownManager::GetCooldownTextFromTimeLeft(seconds));
}

}  // namespace tilenook::Schedule
