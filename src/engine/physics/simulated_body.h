#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tilenook {

// The Box2D side of one RigidBody. Each fixture's user data points at its Collider.
class SimulatedBody {
 public:
  SimulatedBody(RigidBody& owner, b2Body& ground);
  ~SimulatedBody();
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;

  bool BelongsTo(const RigidBody& other) const { return &owner == &other; }
  // Takes over what the game has changed since the last step.
  void ReadNode();
  void WriteNode();

 private:
  std::vector<Ref<Collider>> FindColliders() const;
  void BuildFixtures();
  void AddFixture(Collider& collider);
  void Unpin();
  void DriveHinge(const HingeJoint& hinge);

  RigidBody& owner;
  b2Body& ground;
  b2Body* body = nullptr;
  b2RevoluteJoint* joint = nullptr;
  float restAngle = 0;

  // As of the last step.
  std::vector<Ref<Collider>> colliders;
  Vec2 position;
  Vec2 scale;
  float rotation = 0;
};

}  // namespace tilenook
