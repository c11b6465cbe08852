/*
 * Registers the builders of chips, power-ups, obstacles and effects under the names by which other
 * code refers to them. A simple chip, for one, names "ChipBurst" as its destroying effect, which
 * is found among the effect templates.
 */
#include "content/content_templates.h"

#include "board/kit/content.h"
#include "content/chips/simple_chip.h"
#include "content/content_kit.h"
#include "content/effects/effect_templates.h"
#include "content/obstacles/obstacles.h"
#include "content/power_ups/power_up_templates.h"

namespace tilenook {
namespace {

void BuildSimpleChip(Node& node) {
  // Built once and copied for each chip. "Icon" must stay the name of the child added below, since
  // the clips find it by that name.
  static const std::vector<Clip> clips = ContentKit::ChipClips("Icon");
  node.Add<SimpleChip>().destroyingEffect = "ChipBurst";
  ContentKit::AddSprite(node, "Icon", "M3/chips/{}_tile");
  ContentKit::AddActions(node, clips,
                         {{"Press", "Sounds/SFX/chip_press"},
                          {"CantMatch", "Sounds/SFX/chip_refused"},
                          {"Flashing", "Sounds/SFX/chip_hint"},
                          {"Destroying", "Sounds/SFX/chip_pop_"}});
}

}  // namespace

void RegisterContentTemplates() {
  Content::Register({{"SimpleChip", BuildSimpleChip}});
  Content::Register(PowerUpTemplates());
  RegisterObstacles();
  Content::Register(EffectTemplates());
}

}  // namespace tilenook
