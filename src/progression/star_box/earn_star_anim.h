#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class ParticleSystem;

// An earned star: it spins into being, flies to the star box and destroys itself. Put it under a canvas.
class EarnStarAnim : public Component {
 public:
  static void Build(Node& node);

  // With `bonus`, two small stars fly along.
  void Play(Vec2 source, Vec2 target, bool bonus, Action onComplete);

 private:
  Routine Fly(Vec2 source, Vec2 target, bool bonus, Action onComplete);

  Ref<Node> item;
  Ref<ParticleSystem> burst;
  Ref<ParticleSystem> trail;
};

}  // namespace tilenook
