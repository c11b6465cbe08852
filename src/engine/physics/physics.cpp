#include "engine/physics/physics.h"

#include <list>

#include "engine/core/frame_time.h"
#include "engine/physics/simulated_body.h"

namespace tilenook::Physics {
namespace {

// Short enough that a peg at full spin cannot pass through a pointer, and a whole share of a 60 Hz frame.
constexpr double kStep = 1.0 / 240;
constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

class Simulation final : private b2ContactListener {
 public:
  Simulation() {
    const b2BodyDef fixed;
    ground = world.CreateBody(&fixed);
    world.SetContactListener(this);
    world.SetAllowSleeping(false);  // a motor that creeps must not doze off
  }

  void Add(RigidBody& body) { bodies.emplace_back(body, *ground); }

  void Remove(const RigidBody& body) {
    bodies.remove_if([&](const SimulatedBody& entry) { return entry.BelongsTo(body); });
    if (bodies.empty()) owed = 0;
  }

  void Update() {
    if (bodies.empty()) return;
    owed += Time::Delta();
    if (owed < kStep / 2) return;
    for (SimulatedBody& body : bodies) body.ReadNode();
    while (owed >= kStep / 2) {
      world.Step(kStep, kVelocityIterations, kPositionIterations);
      owed -= kStep;
    }
    for (SimulatedBody& body : bodies) body.WriteNode();
    ReportContacts();
  }

 private:
  static Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
  }

  // The world may not be changed during a step, so listeners hear of it afterwards.
  void BeginContact(b2Contact* contact) override {
    contacts.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  }

  void ReportContacts() {
    for (const auto& [first, second] : std::exchange(contacts, {})) {
      if (first && second) first->onContact.Raise(*second);
      if (first && second) second->onContact.Raise(*first);
    }
  }

  b2World world{{0, kGravity}};
  b2Body* ground = nullptr;
  std::list<SimulatedBody> bodies;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
  double owed = 0;  // seconds not yet simulated
};

Simulation& Shared() {
  static auto* simulation = new Simulation;
  return *simulation;
}

}  // namespace

void Add(RigidBody& body) { Shared().Add(body); }
void Remove(const RigidBody& body) { Shared().Remove(body); }
void Update() { Shared().Update(); }

}  // namespace tilenook::Physics
