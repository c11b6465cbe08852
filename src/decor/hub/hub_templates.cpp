/*
 * Ties each template name to the function that builds it, for the bought-decor effect, the
 * fireplace light and one window of the hub.
 */
#include "decor/hub/hub_templates.h"

#include "decor/hub/w_season_loop.h"
#include "decor/room/decor_bought_effect.h"
#include "decor/room/decor_effect_controller.h"

namespace tilenook {

void RegisterHubTemplates() {
  Templates::Register({
      {DecorBoughtEffect::kTemplate, DecorBoughtEffect::Build},
      {"DecorScene/FireplaceLight", DecorEffectController::BuildFireplaceLight},
      WindowTemplate<WSeasonLoop>("Decor/WSeasonLoop"),
  });
}

}  // namespace tilenook
