#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/save/feature_records.h"

namespace tilenook {

// The text of every countdown, and the named cooldowns kept in the player record.
class CooldownManager : public Component {
 public:
  // Durations that mean "until midnight" and "until the next month".
  static constexpr float DAILY_COOLDOWN = -1;
  static constexpr float MONTHLY_COOLDOWN = -2;

  // The two largest units of a time in seconds: "1h 5m", or "1 hr 5 min" when not shortened.
  static std::string GetCooldownTextFromTimeLeft(double timeLeft, bool shortened = true);
  // The largest unit alone of a time in minutes, as for timed rewards: "2h".
  static std::string GetDurationText(double minutes);

  // Whole seconds left. Without `force`, -1 while there is no server time.
  double GetCooldown(CooldownID id, bool force = true) const;
  bool IsOnCooldown(CooldownID id, bool force = true) const { return GetCooldown(id, force) > 0; }
  std::string GetCooldownString(CooldownID id, bool force = true) const;
  // In seconds.
  float GetTotalCooldown(CooldownID id) const;
  // 1970 when there is no such cooldown.
  DateTime GetStartTime(CooldownID id) const;

  // These save. The duration is in minutes.
  void StartCooldown(CooldownID id, float duration);
  void EndCooldown(CooldownID id);
  void SetCooldownStartTime(CooldownID id, DateTime time);

 protected:
  void OnStart() override;
};

}  // namespace tilenook
