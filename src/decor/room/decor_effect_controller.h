#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// What moves in a room besides its decor: motes in the light, and the glow of a fireplace that the story has
// lit.
class DecorEffectController : public Component {
 public:
  static void BuildFireplaceLight(Node& node);

  // Once the room's rows are there.
  void Init();

 private:
  void LightFireplace();

  Ref<Node> fireplaceLight;
};

}  // namespace tilenook
