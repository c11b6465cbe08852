#include "events/event_templates.h"

#include "events/bonus/w_bonus.h"
#include "events/cards/w_daily_bonus.h"
#include "events/common/event_panel.h"
#include "events/weekend/w_open_event_box.h"
#include "events/weekend/weekly_event_window.h"

namespace tilenook {

void RegisterEventTemplates() {
  Templates::Register({
      {"Windows/AllScene/EventPanel", EventPanel::Build},
      WindowTemplate<WeeklyEventWindow>("AllScene/WWeeklyEvent"),
      WindowTemplate<WWeeklyEventHelp>("Decor/WWeeklyEventHelp"),
      WindowTemplate<WOpenEventBox>("Decor/WOpenEventBox"),
      WindowTemplate<WBonus>("Decor/WBonus"),
      WindowTemplate<WDailyBonus>("Decor/WDailyBonus"),
  });
}

}  // namespace tilenook
