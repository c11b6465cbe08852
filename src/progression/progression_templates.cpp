/*
 * Ties each path name to the code that builds it. The names must match those used to open them, as
 * LevelStar does with "Decor/WOpenStarBox".
 */
#include "progression/progression_templates.h"

#include "progression/star_box/earn_star_anim.h"
#include "progression/star_box/w_open_star_box.h"
#include "progression/star_box/w_star_box_info.h"
#include "progression/tasks/w_task.h"
#include "progression/w_achievement.h"

namespace tilenook {

void RegisterProgressionTemplates() {
  Templates::Register({
      {"Effects/EarnStarAnim", EarnStarAnim::Build},
      WindowTemplate<WAchievement>("Decor/WAchievement"),
      WindowTemplate<WOpenStarBox>("Decor/WOpenStarBox"),
      WindowTemplate<WStarBoxInfo>("Decor/WStarBoxInfo"),
      WindowTemplate<WTask>("Decor/WTask"),
  });
}

}  // namespace tilenook
