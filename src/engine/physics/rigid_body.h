#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tilenook {

// Lets the simulation move its node, which collides with the colliders on and under it. Set the fields
// before the body's first frame. The node may still be moved, turned or scaled by hand at any time.
// The simulation keeps the node's rotation between 0 and 360.
class RigidBody : public Component {
 public:
  float mass = 1;
  float gravityScale = 1;
  float angularDamping = 0.05f;
  float friction = 0.4f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Pins the RigidBody of its node to the place where it stands, so that it can only turn. Unlike a node's
// rotation, a hinge's degrees count clockwise, from the rotation that the body began with.
class HingeJoint : public Component {
 public:
  struct Motor {
    float speed = 0;  // degrees a second
    float maxTorque = 0;
  };
  struct Limits {
    float lower = 0;
    float upper = 0;
  };

  Vec2 anchor;  // in the node's own space
  // These two may change at any time.
  std::optional<Motor> motor;
  std::optional<Limits> limits;
};

}  // namespace tilenook
