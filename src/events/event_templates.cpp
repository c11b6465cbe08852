/*
 * Ties the template names of the live events to the functions that build them.
 * RegisterEventTemplates has to run before any of these windows is opened by name.
 */
#include "events/event_templates.h"

#include "events/bonus/w_bonus.h"
#include "events/cards/w_daily_bonus.h"
#include "events/collector/moves_collector_button.h"
#include "events/collector/w_moves_collector.h"
#include "events/common/event_panel.h"
#include "events/daily/w_level_of_the_day.h"
#include "events/weekend/w_open_event_box.h"
#include "events/weekend/weekly_event_window.h"
#include "events/wheel/fortune_wheel_controller.h"

namespace tilenook {
namespace {

void BuildEventPanel(Node& root) {
  // The panel comes first, because the collector button is added to the EventPanel component that
  // Require looks up on the same root.
  EventPanel::Build(root);
  MovesCollectorButton::AddTo(root.Require<EventPanel>());
}

}  // namespace

void RegisterEventTemplates() {
  // The names must match those used to open the windows, such as "Decor/WLevelOfTheDay" in
  // WLevelOfTheDay::Open.
  Templates::Register({
      {"Windows/AllScene/EventPanel", BuildEventPanel},
      {FortuneWheelController::kTemplate, FortuneWheelController::Build},
      WindowTemplate<WeeklyEventWindow>("AllScene/WWeeklyEvent"),
      WindowTemplate<WWeeklyEventHelp>("Decor/WWeeklyEventHelp"),
      WindowTemplate<WOpenEventBox>("Decor/WOpenEventBox"),
      WindowTemplate<WLevelOfTheDay>("Decor/WLevelOfTheDay"),
      WindowTemplate<WMovesCollector>("Decor/WMovesCollector"),
      WindowTemplate<WBonus>("Decor/WBonus"),
      WindowTemplate<WDailyBonus>("Decor/WDailyBonus"),
  });
}

}  // namespace tilenook
