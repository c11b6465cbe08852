#pragma once

#include "events/common/event_button.h"

namespace tilenook {

// The weekend event's button in the hub.
class WeeklyEventButton : public EventButton {
 public:
  void UpdateView() override;
  void OnClick() override;
};

}  // namespace tilenook
