#pragma once

#include "ui/kit/kit.h"

namespace tilenook {

// The counter of weekend tokens, with the time to the refill under it while there are none. It starts the
// token store, and is the button "event_bypass".
class BypassBar : public Component {
 public:
  static BypassBar& Create(Node& parent, Vec2 at);

 private:
  void OnStart() override;
  void UpdateView();

  Ref<Label> countText;
  Ref<Label> cooldownText;
};

}  // namespace tilenook
