/*
 * Keeps the hub's button in step with the current weekend event and decides what a click on it
 * does. UpdateView hides, locks and times the button; a click leads to a notice, the event window
 * or a locked tooltip.
 */
#include "events/weekend/weekly_event_button.h"

#include "events/weekend/weekly_event.h"
#include "events/weekend/weekly_event_window.h"
#include "services/localisation/translation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

using Utilities::GetTranslationText;

void WeeklyEventButton::UpdateView() {
  const WeeklyEvent& weekend = WeeklyEvent::Instance();
  // The event is dereferenced on the next line, so this check has to come before it.
  if (!weekend.Initialized) return;
  const WeeklyEvent::Event& event = *weekend.currentActiveEvent;
  GetNode().SetActive(weekend.IsAnyEventAvailable() && WeeklyEvent::CanShow());
  if (!GetNode().IsActive()) return;
  SetLocked(!WeeklyEvent::HasUnlocked());
  ShowTimeLeft(event.IsReady() ? event.GetEventTimeLeft() : event.GetCountdownTimeLeft());
}

void WeeklyEventButton::OnClick() {
  const std::string title = GetTranslationText("weeklyevent_title", "Weekend Rally");
  if (!WeeklyEvent::Instance().currentActiveEvent->leveling) {
    Windows().ShowInfo({title, GetTranslationText("fetching_weekend_rally")});
  } else if (WeeklyEvent::HasUnlocked()) {
    WeeklyEventWindow::Open();
  } else {
    ShowLockedTooltip(title, WeeklyEvent::LEVEL_TO_UNLOCK + 1);
  }
}

}  // namespace tilenook
