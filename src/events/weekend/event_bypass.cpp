/*
 * Keeps the token count in the saved weekend progress and raises an event after the count changes.
 * A win adds one token, and a repeating call refills an empty stock once the wait is over. Init
 * needs that progress to be set up already, because the accessor throws without it.
 */
#include "events/weekend/event_bypass.h"

#include "events/weekend/weekly_event.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

WeeklyEventProgress& Progress() { return SaveManager::privateData().weeklyEventProgress.value(); }

}  // namespace

void EventBypass::OnCreate() {
  EventBus::Subscribe<EventBusData::LevelCompleteData>(
      EventBusType::WEEKEND_LEVEL_COMPLETE, *this,
      [this](EventBusData::LevelCompleteData /*win*/) { RechargeBypass(1); });
}

void EventBypass::Init() {
  RechargeBypass(std::exchange(SaveManager::privateData().pendingBypass, 0));
  DateTime& charged = Progress().lastTimeCharged;
  // A charge time ahead of the clock would stretch the wait beyond the cooldown, so it becomes
  // now, like one that was never set.
  if (!charged.IsSet() || charged > GameTime::Now()) charged = GameTime::Now();
  // Init may run again with a new bar; without this a second ticker would join the first.
  CancelCalls();
  CallRepeating(1, 1, [this] { UpdateView(); });
  UpdateView();
}

int EventBypass::CurrentBypass() { return WeeklyEvent::Progress() ? Progress().currentBypass : 0; }

double EventBypass::GetChargeTimeLeft() {
  if (CurrentBypass() == MaxBypass) return -1;
  return Schedule::SecondsUntil(Progress().lastTimeCharged.AddSeconds(ChargeCooldown));
}

void EventBypass::ReduceBypass(int count) {
  const int left = std::max(CurrentBypass() - count, 0);
  // Without progress the count is 0, so this returns before Progress() can throw.
  if (left >= CurrentBypass()) return;
  if (left == 0) {
    Progress().lastTimeCharged = GameTime::Now();
    Progress().lastByPassOnHold = true;
  }
  Progress().currentBypass = left;
  SaveManager::SaveGame();
  BypassReduced.Raise(left);
}

void EventBypass::RechargeBypass(int count) {
  if (count <= 0 || !WeeklyEvent::Progress()) return;
  Progress().lastTimeCharged = GameTime::Now();
  // There is no cap: 4 tokens and 3 more make 7.
  Progress().currentBypass += count;
  Progress().lastByPassOnHold = false;
  SaveManager::SaveGame();
  BypassAdded.Raise(CurrentBypass());
}

void EventBypass::UpdateView() {
  if (!WeeklyEvent::Progress()) return;
  if (IsCharging() && GetChargeTimeLeft() <= 0) RechargeBypass(MaxBypass);
  TimeUpdated.Raise();
}

}  // namespace tilenook
