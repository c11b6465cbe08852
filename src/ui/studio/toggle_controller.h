#pragma once

#include <string>

#include "engine/widgets/toggle.h"

namespace tilenook {

// The look of a switch: a knob that sits at the left or the right end, beside "off" or "on".
class ToggleController : public Component {
 public:
  static Toggle& AddSwitch(Node& parent, std::string name, Vec2 at);

  void handleToggle(bool isOn);

 private:
  void OnStart() override;

  Ref<Node> yellowButton;
  Ref<Node> offText;
  Ref<Node> onText;
};

}  // namespace tilenook
