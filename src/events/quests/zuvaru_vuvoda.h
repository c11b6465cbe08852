#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tilenook {

// The Monday quest's ladder, at the right edge of its parent: each step's rewards lie under a glass until
// the step is reached, and a pulley with an arrow marks where the player stands.
class ZuvaruVuvoda final : public Component {
 public:
  static constexpr const char* kTemplate = "DecorScene/quest/ZuvaruVuvoda Container";

  static void Build(Node& node);

  // Slides in, standing at a step.
  void ShowBar(int step);
  // Rolls the pulley to another step, and scrolls along with it.
  Tween MoveTo(int step);

  std::vector<Ref<Node>> boostersContainers;  // each has "Boosters", "Glass Back" and "Glass Front"

 private:
  void SetPosition(float step);

  Ref<Node> zuvaruVuvodaGO;
  Ref<Node> ladder;
  Ref<Node> wheelGO;
  float position = 0;  // in steps
};

}  // namespace tilenook
