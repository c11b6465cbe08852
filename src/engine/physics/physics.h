#pragma once

namespace tilenook {

class RigidBody;

// The simulation behind RigidBody. It runs in fixed steps of scaled time, and only while there are bodies.
namespace Physics {

void Add(RigidBody& body);
void Remove(const RigidBody& body);

// Called by the frame loop. Contacts are reported at its end.
void Update();

}  // namespace Physics
}  // namespace tilenook
