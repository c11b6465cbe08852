#pragma once

#include "events/common/event_button.h"

namespace tilenook {

// In the hub while today's level waits to be won, with the time that is left of the day.
class LevelOfTheDayButton : public EventButton {
 public:
  void UpdateView() override;
  void OnClick() override;
};

}  // namespace tilenook
