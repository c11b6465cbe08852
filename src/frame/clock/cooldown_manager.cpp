/*
 * Cooldowns live as a list in the private save record, and each lookup by id searches that list
 * afresh. An entry stores only its start and duration; the end is worked out on reading, so
 * nothing ticks. Starting, ending or moving a cooldown saves the game, while the text functions
 * just format a time they are given.
 */
#include "frame/clock/cooldown_manager.h"

#include "engine/core/strings.h"
#include "engine/platform/wall_clock.h"
#include "frame/clock/game_time.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/localisation/translation.h"

namespace tilenook {
namespace {

std::vector<CooldownData>& Cooldowns() { return SaveManager::privateData().cooldowns; }

CooldownData* Find(CooldownID id) {
  for (CooldownData& cooldown : Cooldowns()) {
    if (cooldown.id == id) return &cooldown;
  }
  return nullptr;
}

bool IsDaily(float duration) { return Approximately(duration, CooldownManager::DAILY_COOLDOWN); }
bool IsMonthly(float duration) { return Approximately(duration, CooldownManager::MONTHLY_COOLDOWN); }

// Daily and monthly cooldowns end on a calendar boundary, others after their minutes. A daily one
// started on 5 March ends at 00:00 on 6 March; a duration of 90 adds 5400 seconds.
DateTime EndOf(const CooldownData& cooldown) {
  const DateTime start = cooldown.startDate;
  if (IsDaily(cooldown.duration)) return start.Date().AddDays(1);
  if (IsMonthly(cooldown.duration)) return {start.Year(), start.Month() + 1, 1};
  return start.AddSeconds(cooldown.duration * 60);
}

// A phrase without "(y)" is left alone by the second replacement, so one-unit texts can omit the
// second number.
std::string TimeText(const std::string& key, int first, int second = 0) {
  const std::string phrase = Utilities::GetTranslationText(key, "(x)");
  return ReplaceAll(ReplaceAll(phrase, "(x)", std::to_string(first)), "(y)", std::to_string(second));
}

}  // namespace

std::string CooldownManager::GetCooldownTextFromTimeLeft(double timeLeft, bool shortened) {
  const std::string key = shortened ? "cooldown" : "cooldown_long";
  const TimeSpan span = TimeSpan::FromSeconds(timeLeft);
  // The first unit above zero picks the phrase: 3900 seconds has no days, so it uses
  // "cooldown_h_m" with 1 and 5.
  if (span.Days() > 0) return TimeText(key + "_d_h", span.Days(), span.Hours());
  if (span.Hours() > 0) return TimeText(key + "_h_m", span.Hours(), span.Minutes());
  if (span.Minutes() > 0) return TimeText(key + "_m_s", span.Minutes(), span.Seconds());
  return TimeText(key + "_s", span.Seconds());
}

// Smaller units are dropped, not rounded: 90 minutes gives the hour phrase with 1.
std::string CooldownManager::GetDurationText(double minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  if (span.Days() > 0) return TimeText("cooldown_d", span.Days());
  if (span.Hours() > 0) return TimeText("cooldown_h", span.Hours());
  if (span.Minutes() > 0) return TimeText("cooldown_m", span.Minutes());
  return TimeText("cooldown_s", span.Seconds());
}

double CooldownManager::GetCooldown(CooldownID id, bool force) const {
  if (!force && !Core::Instance().timeManager->IsServerTimeAvailable()) return -1;
  const CooldownData* cooldown = Find(id);
  // Rounding up keeps a cooldown running through its last fraction of a second: 0.2 left reads as
  // 1. The floor of 0 keeps an expired one apart from the -1 above.
  return cooldown ? std::max(0.0, std::ceil((EndOf(*cooldown) - WallClock::UtcNow()).TotalSeconds())) : 0;
}

std::string CooldownManager::GetCooldownString(CooldownID id, bool force) const {
  return GetCooldownTextFromTimeLeft(GetCooldown(id, force));
}

float CooldownManager::GetTotalCooldown(CooldownID id) const {
  const CooldownData* cooldown = Find(id);
  return cooldown ? cooldown->duration * 60 : 0;
}

DateTime CooldownManager::GetStartTime(CooldownID id) const {
  const CooldownData* cooldown = Find(id);
  return cooldown ? cooldown->startDate : DateTime::Epoch();
}

void CooldownManager::StartCooldown(CooldownID id, float duration) {
  const DateTime now = GameTime::Now();
  CooldownData* existing = Find(id);
  // An entry with this id is overwritten, so restarting adds no duplicate.
  CooldownData& cooldown = existing ? *existing : Cooldowns().emplace_back();
  cooldown = {id, IsDaily(duration) || IsMonthly(duration) ? now.Date() : now, duration};
  SaveManager::SaveGame();
}

void CooldownManager::EndCooldown(CooldownID id) {
  std::erase_if(Cooldowns(), [&](const CooldownData& cooldown) { return cooldown.id == id; });
  SaveManager::SaveGame();
}

void CooldownManager::SetCooldownStartTime(CooldownID id, DateTime time) {
  CooldownData* cooldown = Find(id);
  if (!cooldown) return;
  cooldown->startDate = time;
  SaveManager::SaveGame();
}

void CooldownManager::OnStart() {
  // Filters a copy, because IsOnCooldown searches the saved list itself and must not read it while
  // elements are being moved about.
  std::vector<CooldownData> running = Cooldowns();
  std::erase_if(running, [&](const CooldownData& cooldown) { return !IsOnCooldown(cooldown.id); });
  Cooldowns() = std::move(running);
}

}  // namespace tilenook
