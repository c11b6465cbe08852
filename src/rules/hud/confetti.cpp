/*
 * Adds a one-off burst of particles to an interface node and keeps its size in step with the
 * canvas. The particle spec is in world units, so a small component converts the node's scale into
 * the system's scale on each update.
 */
#include "rules/hud/confetti.h"

#include "engine/animation/particle_system.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// Particles are sized in the world, and the board's camera zooms with the level.
class ZoomWithCanvas final : public Component {
  void OnUpdate() override {
    // Read again on every update, since the zoom can change while particles are in the air.
    GetNode().Require<ParticleSystem>().scale = GetNode().Scale().y * kPixelsPerUnit;
  }
};

}  // namespace

void AddConfetti(Node& parent, Vec2 at, float delay) {
  Node& node = Kit::AddGroup(parent, "Confetti", {at});
  node.Add<ParticleSystem>(ParticleSpec{
      .sprites = {"M3/hud/confetti_strip", "M3/hud/confetti_dot"},
      .colors = {Color::Hex(0xff6b6b), Color::Hex(0x7ed957), Color::Hex(0x5aa9ff), Color::Hex(0xffd84a),
                 Color::Hex(0xc583ff), Color::Hex(0x5fe3da)},
      .burst = 110,
      .delay = delay,
      .shape = EmitterShape::Box,
      .area = {3, 0.5f},
      .spread = 170,
      .lifetime = {1.6f, 2.8f},
      .speed = {6, 22},
      .size = {0.2f, 0.36f},
      .rotation = {0, 360},
      .spin = {-240, 240},
      .tumble = {240, 720},
      .gravity = 9,
      .drag = 2.2f,
      .alphaOverLife = {1, 1, 1, 0},
  });
  // Needs the ParticleSystem added above, on the same node.
  node.Add<ZoomWithCanvas>();
}

}  // namespace tilenook
