#pragma once

#include "engine/core/event.h"
#include "frame/singleton.h"

namespace tilenook {

// The weekend's tokens. A stage costs one and a win gives it back; only an empty stock refills by waiting,
// and then all at once. The count lives in the weekend's saved progress alone.
class EventBypass : public Singleton<EventBypass> {
 public:
  static constexpr int REFILL_COST = 30;  // gems
  static constexpr int MaxBypass = 5;     // rewards may go beyond it
  static constexpr double ChargeCooldown = 9000;

  // Adds the tokens that were granted while the event was closed, and starts the refill's clock.
  void Init();

  static int CurrentBypass();
  static bool IsCharging() { return CurrentBypass() <= 0; }
  // In seconds; -1 when full.
  static double GetChargeTimeLeft();

  // Spending the last token starts the wait, and marks the path to fall back unless one is gained first.
  void ReduceBypass(int count);
  void RechargeBypass(int count);

  Event<int> BypassAdded;  // the new count
  Event<int> BypassReduced;
  Event<> TimeUpdated;  // every second

 private:
  void OnCreate() override;
  void UpdateView();
};

}  // namespace tilenook
