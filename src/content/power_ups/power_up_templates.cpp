/*
 * Builds the templates of the power-ups and of their combinations, as a list of names with
 * functions that fill a node. A power-up's function adds its component and passes it to Dress,
 * which hangs up the sprites, particles, clips and sounds that a Look describes. The bomb's fuse
 * comes after that, since it hangs on a node that Dress creates. Combinations do without Dress:
 * AddMix gives them a component, an effect name and a sound.
 */
#include "content/power_ups/power_up_templates.h"

#include "content/content_kit.h"
#include "content/effects/effect_kit.h"
#include "content/mixes/big_explosion_mix.h"
#include "content/mixes/cross_explosion_mix.h"
#include "content/mixes/i_mixable_chip_mix.h"
#include "content/mixes/node_explosion_mix.h"
#include "content/power_ups/gray_bomb.h"
#include "content/power_ups/line_power_ups.h"
#include "content/power_ups/node_bomb.h"

namespace tilenook {
namespace {

// What the templates of one kind of power-up have in common.
struct Look {
  // The callers fill these fields by position, and four of them are strings, so a swapped pair
  // would still compile.
  std::string sprite;
  Clip idle;
  std::string createSound;
  std::string fireSound;
  std::string effect;
};

// The shared clips are built on the first call; each kind then gets a copy with its own idle
// added. The power-up classes ask for "Awake", "Idle" and "Destroying" by these names.
std::vector<Clip> PowerUpClips(const Clip& idle) {
  static const std::vector<Clip> shared = [] {
    std::vector<Clip> clips = ContentKit::ChipClips("Icon");
    clips.push_back(Clip("Awake")
                        .Scale("Icon", {{0, 0.3f}, {0.14f, 1.45f, Ease::OutQuad}, {0.28f, 0.92f}, {0.38f, 1}})
                        .Rotation("Icon", {{0, -40}, {0.3f, 0, Ease::OutBack}}));
    // Its effect takes over at once.
    clips.push_back(Clip("Destroying").Active("Icon", {{0, false}}).Lasting(0.18f));
    return clips;
  }();
  std::vector<Clip> clips = shared;
  clips.push_back(idle);
  return clips;
}

void Dress(PowerUp& powerUp, const Look& look) {
  static const Clip turn = Clip("Turn").Rotation("", {{0, 0}, {1.2f, -45, Ease::Linear}}).Looping();
  Node& node = powerUp.GetNode();
  powerUp.destroyingEffect = look.effect;
  powerUp.shortName = "PU";

  // The clips and the bomb's fuse find this child by the name "Icon". The halo hangs on it and
  // shares its scaling and turning, while the glow hangs on the root and does not.
  Node& icon = ContentKit::AddSprite(node, "Icon", "M3/chips/" + look.sprite, 1).GetNode();
  ContentKit::AddSprite(icon, "Halo", "M3/chips/halo", -1).SetAlpha(0.45f);
  SpriteRenderer& glow = ContentKit::AddSprite(node, "Glow", "M3/chips/halo_rays", -1);
  powerUp.chipGlow = glow.GetNode();
  powerUp.chipGlow->SetActive(false);
  EffectKit::AddMotion(glow.GetNode(), turn);

  EffectKit::AddParticles(node, EffectKit::Ring(2.2f, 0.35f, EffectKit::kGold));
  EffectKit::AddJoinedParticles(node, EffectKit::Sparkles(7, 1.1f, {Color(), EffectKit::kGold}));
  // Sounds are keyed by clip name, so these two have to match names from PowerUpClips.
  ContentKit::AddActions(node, PowerUpClips(look.idle),
                         {{"Awake", look.createSound}, {"Destroying", look.fireSound}});
}

// It strains along the line that it will clear.
Clip DrillIdle(Vec2 axis) {
  // An axis of (1, 0) gives (1.09, 0.95): longer along the line, a little thinner across. An axis
  // of (-1, 0) would give 0.81 and shrink it, so the positive direction is needed.
  const Vec2 stretched = 1.0f + axis * 0.14f - 0.05f;
  const Vec2 rest{1, 1};
  // Two pulses follow a rest that lasts until 0.9, and the last key equals the first, so the loop
  // has no jump.
  return Clip("Idle")
      .ScaleXY("Icon",
               {{0, rest}, {0.9f, rest}, {1.05f, stretched}, {1.2f, rest}, {1.35f, stretched}, {1.55f, rest}})
      .Looping();
}

template <typename Drill>
Drill& AddDrill(Node& node, Side side, std::string sprite) {
  auto& drill = node.Add<Drill>();
  // One side stands for the whole line, because its mirror side is added here.
  drill.sides = {side, Utils::MirrorSide(side)};
  Dress(drill, {std::move(sprite), DrillIdle({Utils::X(side), Utils::Y(side)}), "Sounds/SFX/rocket_create",
                "Sounds/SFX/rocket_fire", "LineExplosionEffect"});
  return drill;
}

void BuildBomb(Node& node) {
  static const Clip idle = Clip("Idle").Scale("Icon", {{0, 1}, {0.55f, 1.08f}, {1.1f, 1}}).Looping();
  Dress(node.Add<GrayBomb>(),
        {"bomb", idle, "Sounds/SFX/bomb_create", "Sounds/SFX/bomb_explode", "BombExplosion"});
  // Under the icon, the fuse pulses with it and vanishes when "Destroying" switches the icon off.
  Node& fuse = node.Child("Icon").AddChild("Fuse");
  fuse.SetLocalPosition({0.39f, 0.39f});
  EffectKit::AddParticles(fuse, {.sprites = {"M3/effects/spark"},
                                 .colors = {Color(), EffectKit::kGold, EffectKit::kFlame},
                                 .rate = 12,
                                 .looping = true,
                                 .lifetime = {0.2f, 0.35f},
                                 .speed = {0.4f, 0.9f},
                                 .size = {0.14f, 0.26f}});
}

template <typename Battery>
void BuildBattery(Node& node, std::string sprite) {
  static const Clip idle = Clip("Idle").Rotation("Icon", {{0, 0}, {0.5f, 9}, {1.5f, -5}, {2, 0}}).Looping();
  auto& battery = node.Add<Battery>();
  battery.rocketEffect = "Lightning";
  Dress(battery, {std::move(sprite), idle, "Sounds/SFX/battery_create", "Sounds/SFX/battery_fire",
                  "BatteryDischarge"});
}

// Returns the mix so that a caller can still set its own fields, as CrossBigExplosionMix does with
// offset.
template <typename Mix>
Mix& AddMix(Node& node, std::string effect, std::string sound) {
  auto& mix = node.Add<Mix>();
  mix.mixEffect = std::move(effect);
  node.Add<ContentSound>(ContentSound::Map{{"OnAwake", std::move(sound)}});
  return mix;
}

}  // namespace

std::vector<Template> PowerUpTemplates() {
  return {
      {"HorizontalRocket",
       [](Node& node) {
         // The two rockets name each other, and CrossGrayBomb::Initialize looks the name up, so
         // renaming one template means changing the other's entry.
         AddDrill<CrossGrayBomb>(node, Side::Right, "drill_across").randomizeChip = "VerticalRocket";
       }},
      {"VerticalRocket",
       [](Node& node) {
         AddDrill<CrossGrayBomb>(node, Side::Top, "drill_upright").randomizeChip = "HorizontalRocket";
       }},
      {"ColorHorizontalRocket",
       [](Node& node) { AddDrill<CrossBomb>(node, Side::Right, "{}_drill_across"); }},
      {"ColorVerticalRocket", [](Node& node) { AddDrill<CrossBomb>(node, Side::Top, "{}_drill_upright"); }},
      {"Bomb", BuildBomb},
      {"BatteryBomb", [](Node& node) { BuildBattery<NodeBomb>(node, "battery"); }},
      {"ColoredNodeBomb", [](Node& node) { BuildBattery<ColoredNodeBomb>(node, "{}_cell"); }},
      {"NodeGrayBomb", [](Node& node) { BuildBattery<NodeGrayBomb>(node, "{}_cell"); }},
      {"CrossExplosionMix",
       [](Node& node) { AddMix<CrossExplosionMix>(node, "CrossExplosion", "Sounds/SFX/mix_rockets"); }},
      {"CrossBigExplosionMix",
       [](Node& node) {
         AddMix<CrossExplosionMix>(node, "CrossBigExplosion", "Sounds/SFX/mix_rocket_bomb").offset = 1;
       }},
      {"BigExplosionMix",
       [](Node& node) { AddMix<BigExplosionMix>(node, "BigExplosion", "Sounds/SFX/mix_charge"); }},
      {"NodeExplosionMix",
       [](Node& node) { AddMix<NodeExplosionMix>(node, "BatteryOverload", "Sounds/SFX/mix_batteries"); }},
      {"IMixableChipMix", [](Node& node) { AddMix<IMixableChipMix>(node, "", "Sounds/SFX/mix_battery"); }},
  };
}

}  // namespace tilenook
