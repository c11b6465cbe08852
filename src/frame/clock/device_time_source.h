#pragma once

#include "frame/clock/time_manager.h"

namespace tilenook {

// Reports the device's time to the clock as server time, which lets the events that wait for one run without
// a server. Chosen by the setting "timeSource".
class DeviceTimeSource : public Component {
 public:
  explicit DeviceTimeSource(TimeManager& clock) : clock(clock) {}

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<TimeManager> clock;
};

}  // namespace tilenook
