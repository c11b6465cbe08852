/*
 * Enters a body into the simulation when enabled and removes it when disabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace tilenook {

void RigidBody::OnEnable() { Physics::Add(*this); }
void RigidBody::OnDisable() { Physics::Remove(*this); }

}  // namespace tilenook
