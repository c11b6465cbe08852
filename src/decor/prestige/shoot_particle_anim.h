#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class ParticleSystem;

// A streak of sparkles along a curve: an earned prestige point on its way to the counter.
class ShootParticleAnim : public Component {
 public:
  static void Build(Node& node);

  // In the world.
  void SetSourceAndTarget(Vec2 source, Vec2 target);
  // The node destroys itself after the action.
  void Play(Action onComplete);
  bool IsPlaying() const { return isPlaying; }

 private:
  Routine Fly(Action onComplete);

  Ref<ParticleSystem> particle;
  Ref<ParticleSystem> landing;
  Vec2 sourcePos;
  Vec2 targetPos;
  bool isPlaying = false;
};

}  // namespace tilenook
