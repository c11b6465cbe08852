/*
 * Ties template names to the functions that build their nodes, so that other code can instantiate
 * them by name. The registration has to run before the first such request, for example the one in
 * WPrestige::AddMarker.
 */
#include "decor/prestige/prestige_templates.h"

#include "decor/prestige/prestige_marker.h"
#include "decor/prestige/shoot_particle_anim.h"
#include "decor/prestige/w_prestige.h"
#include "decor/room_list/w_change_room.h"
#include "decor/room_list/w_decor_rooms.h"

namespace tilenook {

void RegisterPrestigeTemplates() {
  Templates::Register({
      {"DecorScene/BoosterTarget", PrestigeMarker::Build},
      {"Effects/Prestige Particle", ShootParticleAnim::Build},
      WindowTemplate<WChangeRoom>("Decor/WChangeRoom"),
      WindowTemplate<WPrestige>("Decor/WPrestige"),
      WindowTemplate<WDecorRooms>("Decor/WDecorRooms"),
  });
}

}  // namespace tilenook
