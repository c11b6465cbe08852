/*
 * Adds the moving light of a room: drifting motes from the start, and a flickering glow once the
 * fireplace burns. Init lights the fire at once if the requirement is already met, and also
 * listens for the dialogue action that lights it later. Both ways lead to LightFireplace, which
 * takes the glow's place from the decor rows.
 */
#include "decor/room/decor_effect_controller.h"

#include "decor/decor_manager.h"
#include "decor/room/random_transform.h"
#include "decor/tables/decor_data.h"
#include "engine/animation/particle_system.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "frame/rewards/requirements.h"
#include "frame/utilities/geometry.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// Above the decor, whose orders reach at most 3 * 1000 + 2 = 3002 in DecorItemsController.
constexpr int kOverTheFurniture = 4000;
constexpr int kChristmasRoom = 10;
constexpr float kHearthY = -2;
constexpr float kFlickerSeconds = 0.35f;

bool IsFireBurning() {
  const int room = CurrentRoom();
  // Every room but kChristmasRoom is tested against the second text. A room without a fireplace
  // row still gets no glow, since LightFireplace finds nothing to place it by.
  return Utilities::CheckRequirements(room, room == kChristmasRoom
                                                ? "decor_bought:CHRISTMAS_LIVING_ROOM-Fireplace >= 1"
                                                : "decor_bought:VALENTINE_LOG_CABIN-Fireplace >= 1");
}

// Two motes a second, each living 4 to 7 seconds, keep about 11 in the air. Alpha starts and ends
// at 0, so they don't pop in or out.
ParticleSpec Motes() {
  return {.colors = {Color::Hex(0xfff3b8).WithAlpha(0.4f)},
          .rate = 2,
          .duration = 1,
          .looping = true,
          .shape = EmitterShape::Box,
          .area = {18, 8},
          .lifetime = {4, 7},
          .speed = {0.05f, 0.2f},
          .size = {0.08f, 0.18f},
          .alphaOverLife = {0, 1, 1, 0},
          .additive = true};
}

}  // namespace

void DecorEffectController::BuildFireplaceLight(Node& node) {
  auto& glow = node.Add<SpriteRenderer>();
  glow.sprite = Kit::WindowSprite("soft_glow");
  glow.color = Color::Hex(0xff9a3c);
  glow.additive = true;
  glow.sortingOrder = kOverTheFurniture;
  node.Add<RandomTransform>().scale = {1.4f, 1.6f};
}

void DecorEffectController::Init() {
  GetNode().AddChild("Motes").Add<ParticleSystem>(Motes()).sortingOrder = kOverTheFurniture;
  if (IsFireBurning()) LightFireplace();
  DialogueChannels::DialogueActionEvent.Subscribe(*this, [this](const std::string& action) {
    if (action == "light_up_fireplace") LightFireplace();
  });
}

void DecorEffectController::LightFireplace() {
  // The action may arrive when the fire already burns; a second glow would add its light to the
  // first.
  if (fireplaceLight) return;
  for (const DecorRowRef& row : DecorData::Instance().Rows(CurrentRoom())) {
    // The empty check protects position[0] below. The first row that passes decides the place, and
    // the loop ends there.
    if (!ContainsText(row->category, "Fireplace") || row->position.empty()) continue;
    fireplaceLight = Templates::Instantiate("DecorScene/FireplaceLight", &GetNode());
    fireplaceLight->SetPosition({Utilities::ToVector2(row->position[0]).x, kHearthY});
    // Swings between full alpha and 0.7, so a whole flicker takes 0.7 seconds.
    TweenAlpha(fireplaceLight->Require<SpriteRenderer>(), 0.7f, kFlickerSeconds)
        .SetLoops(kEndless, Loop::Yoyo);
    return;
  }
}

}  // namespace tilenook
