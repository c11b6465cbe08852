/*
 * Keeps one Box2D body in step with a scene node. ReadNode carries the node's transform, colliders
 * and hinge into Box2D. WriteNode carries the simulated pose back and remembers it, so that the
 * next ReadNode can tell a move made by the game from one made by the simulation. ReadNode has to
 * run first, because it creates the body that the other methods use.
 */
#include "engine/physics/simulated_body.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace tilenook {
namespace {

b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }

std::vector<Vec2> CornersOf(const Collider& collider) {
  // What is not a polygon has to be a box here: the cast to a reference throws std::bad_cast for
  // any other kind. AddFixture handles circles before it asks for corners.
  if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) return polygon->points;
  const Rect box = Rect::Around({}, dynamic_cast<const BoxCollider&>(collider).size);
  return {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
}

// Box2D refuses a polygon whose corners all but coincide, as they do in a window that is still opening.
bool IsLargeEnough(const std::vector<b2Vec2>& corners) {
  // The remainder closes the outline: of four corners, the last is measured against corner 0.
  for (size_t i = 0; i < corners.size(); ++i) {
    if (b2Distance(corners[i], corners[(i + 1) % corners.size()]) < b2_linearSlop) return false;
  }
  return true;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner, b2Body& ground) : owner(owner), ground(ground) {}

SimulatedBody::~SimulatedBody() {
  // Box2D destroys the body's fixtures and joint along with it. There is no body if ReadNode never
  // ran.
  if (body) ground.GetWorld()->DestroyBody(body);
}

void SimulatedBody::ReadNode() {
  const Node& node = owner.GetNode();
  if (!body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2d(node.Position());
    definition.angle = restAngle = ToRadians(node.Rotation());
    definition.gravityScale = owner.gravityScale;
    definition.angularDamping = owner.angularDamping;
    body = ground.GetWorld()->CreateBody(&definition);
  }

  const bool moved = node.Position() != position;
  const bool scaled = std::exchange(scale, node.Scale()) != node.Scale();
  if (moved || node.Rotation() != rotation) {
    // The body's angle counts full turns while the node's is wrapped, so only the shortest
    // difference is added. With the body at 370 degrees and the node set to 20, the remainder of
    // -350 is 10 and the body goes to 380, which keeps the turns that a hinge's limits count.
    const float turn = std::remainder(ToRadians(node.Rotation()) - body->GetAngle(), 2 * kPi);
    body->SetTransform(ToBox2d(node.Position()), body->GetAngle() + turn);
    body->SetAwake(true);
  }
  if (auto found = FindColliders(); scaled || found != colliders) {
    colliders = std::move(found);
    BuildFixtures();
  }

  const auto* hinge = node.Get<HingeJoint>();
  const bool hinged = hinge && hinge->IsEnabled();
  // A joint holds on to the world point where it was made and would drag a moved body back there.
  // DriveHinge makes a new one at the new anchor.
  if (moved || scaled || !hinged) Unpin();
  if (hinged) DriveHinge(*hinge);
}

void SimulatedBody::WriteNode() {
  Node& node = owner.GetNode();
  // fmod keeps the sign: -450 degrees becomes -90 here and is stored as 270 below.
  const float degrees = std::fmod(ToDegrees(body->GetAngle()), 360.0f);
  // A hinge gives a little under load. The node stays on its pin, or that would add up to a drift.
  const Vec2 pin = joint ? node.Require<HingeJoint>().anchor : Vec2();
  // Taken before the rotation changes, to learn how far the turn shifts the pin. With the pin at
  // (1, 0) on an unscaled node at the origin, a turn from 0 to 90 degrees takes it to (0, 1), so
  // the node moves by (1, -1).
  const Vec2 pinned = node.LocalToWorld(pin);
  node.SetRotation(degrees < 0 ? degrees + 360 : degrees);
  if (!joint) {
    node.SetPosition({body->GetPosition().x, body->GetPosition().y});
  } else if (pin != Vec2()) {
    node.SetPosition(node.Position() + pinned - node.LocalToWorld(pin));
  }
  // Read back from the node, not the body, because ReadNode compares these for exact equality.
  position = node.Position();
  rotation = node.Rotation();
}

std::vector<Ref<Collider>> SimulatedBody::FindColliders() const {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : owner.GetNode().GetAllInChildren<Collider>()) {
    // A collider below a nested RigidBody belongs to that one.
    if (collider->IsEnabled() && collider->GetNode().GetInParents<RigidBody>() == &owner)
      found.emplace_back(collider);
  }
  return found;
}

void SimulatedBody::BuildFixtures() {
  while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
  for (const auto& collider : colliders) RunGuarded([&] { AddFixture(*collider); });

  // The shapes say how the mass is spread. Without any, it turns like a disc one unit in radius.
  b2MassData data{owner.mass, {0, 0}, owner.mass / 2};
  if (body->GetFixtureList()) {
    body->GetMassData(&data);
    // With a density of 1 the computed mass is the shapes' area. An area of 4 with an inertia of 6
    // and an owner's mass of 2 gives an inertia of 3. The mass is replaced afterwards, since the
    // ratio needs the old one.
    data.I *= owner.mass / data.mass;
    data.mass = owner.mass;
  }
  // Comes last, because Box2D works the mass out anew from the densities whenever a fixture is
  // added or removed.
  body->SetMassData(&data);
}

void SimulatedBody::AddFixture(Collider& collider) {
  const Node& node = collider.GetNode();
  // Goes through world space, so the collider node's own offset, rotation and scale end up in the
  // shape. That is why a new scale means new fixtures.
  const auto inBody = [&](Vec2 point) {
    return body->GetLocalPoint(ToBox2d(node.LocalToWorld(collider.offset + point)));
  };
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (const auto* round = dynamic_cast<const CircleCollider*>(&collider)) {
    circle.m_p = inBody({});
    // A circle cannot be stretched, so the x scale alone counts; a mirrored node has a negative
    // one.
    circle.m_radius = round->radius * std::abs(node.Scale().x);
    if (circle.m_radius < b2_linearSlop) return;
    definition.shape = &circle;
  } else {
    std::vector<b2Vec2> corners;
    for (const Vec2& corner : CornersOf(collider)) corners.push_back(inBody(corner));
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
      throw std::invalid_argument("The collider of " + node.Path() + " needs three to eight points");
    }
    if (!IsLargeEnough(corners)) return;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    definition.shape = &polygon;
  }
  definition.density = 1;
  definition.friction = owner.friction;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  body->CreateFixture(&definition);
}

void SimulatedBody::Unpin() {
  if (joint) ground.GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
}

void SimulatedBody::DriveHinge(const HingeJoint& hinge) {
  if (!joint) {
    // A joint measures its second body against its first, so the ground as second counts clockwise.
    b2RevoluteJointDef definition;
    definition.Initialize(body, &ground, ToBox2d(owner.GetNode().LocalToWorld(hinge.anchor)));
    // Replaces the current angle that Initialize took, so a joint made again later still measures
    // from where the body started. With the ground unrotated, a body that started at 30 degrees
    // and is now at 10 has a joint angle of 20.
    definition.referenceAngle = -restAngle;
    joint = static_cast<b2RevoluteJoint*>(ground.GetWorld()->CreateJoint(&definition));
  }
  // Motor and limits are passed on at each ReadNode, so changes to them need no new joint.
  joint->EnableMotor(hinge.motor.has_value());
  if (hinge.motor) {
    joint->SetMotorSpeed(ToRadians(hinge.motor->speed));
    joint->SetMaxMotorTorque(hinge.motor->maxTorque);
  }
  joint->EnableLimit(hinge.limits.has_value());
  if (hinge.limits) {
    // Box2D requires the lower limit first; 45 and -45 become -45 and 45.
    const auto [lower, upper] = std::minmax(hinge.limits->lower, hinge.limits->upper);
    joint->SetLimits(ToRadians(lower), ToRadians(upper));
  }
}

}  // namespace tilenook
