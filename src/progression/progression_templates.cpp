#include "progression/progression_templates.h"

#include "progression/star_box/earn_star_anim.h"
#include "progression/w_achievement.h"

namespace tilenook {

void RegisterProgressionTemplates() {
  Templates::Register({
      {"Effects/EarnStarAnim", EarnStarAnim::Build},
      WindowTemplate<WAchievement>("Decor/WAchievement"),
  });
}

}  // namespace tilenook
