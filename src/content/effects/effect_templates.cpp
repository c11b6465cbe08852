/*
 * Builds the effects that play when chips and power-ups go off, and lists them by name for
 * registration. Small helpers for a blast, an intake of sparks and a charging picture are combined
 * into the larger explosions, whose later parts are delayed by the same fuse that times the
 * charge. Within a builder the order of the particle calls counts, since a joined system is drawn
 * with the one before it. Clips address children by name, so a child's name and the paths in its
 * clip must change together.
 */
#include "content/effects/effect_templates.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/kit/content.h"
#include "content/content_kit.h"
#include "content/effects/collection_effect.h"
#include "content/effects/effect_kit.h"
#include "content/effects/lightning_arc.h"
#include "content/effects/line_explosion_effect.h"
#include "content/effects/set_sprite_color.h"

namespace tilenook {
namespace {

using namespace EffectKit;

// A drill keeps pace with its line, which advances a cell in a little over 0.06 s.
constexpr float kDrillSpeed = 16;
// At 16 units a second this takes the drill to 13.6 units, about 13 cells of 1.04.
constexpr float kDrillSeconds = 0.85f;
// These match the waits of the battery and of the two ring explosions.
constexpr float kBatteryCharge = 0.62f;
constexpr float kBigBombFuse = 0.5f;
constexpr float kOverloadFuse = 1;

void BuildChipBurst(Node& node) {
  MakeParticleEffect(node);
  // No colours are given, and Scatter's tint does not apply here, so the shards rely on the
  // coloured sprites added next.
  AddParticles(node, Pieces({.count = 6, .size = 0.4f}));
  node.Add<SetSpriteColor>(ContentKit::ColorSprites("M3/effects/{}_shard"));
  AddJoinedParticles(node, Ring(1.35f, 0.22f, Color().WithAlpha(0.8f)));
  AddJoinedParticles(node, Sparkles(2, 0.7f));
}

// The drill starts 0.45 units out and fades over its last 0.15 s, from 0.7 s on. The trails and
// sparks hang on a child at its tail, so they follow without a clip of their own.
void BuildDrill(Node& node) {
  static const Clip flight =
      Clip("Fly")
          .X("Drill", {{0, 0.45f}, {kDrillSeconds, kDrillSpeed * kDrillSeconds, Ease::Linear}})
          .Alpha("Drill", {{kDrillSeconds - 0.15f, 1}, {kDrillSeconds, 0}});
  AddMotion(node, flight);
  Node& drill = AddPicture(node, "Drill", "M3/effects/drill", kParticleOrder + 1).GetNode();
  Node& exhaust = drill.AddChild("Exhaust");
  exhaust.SetLocalPosition({-0.45f, 0});
  AddTrail(exhaust, 0.3f, 1, kFlame.WithAlpha(0.85f));
  AddTrail(exhaust, 0.22f, 0.45f, Color::Hex(0xfffbe0));
  // Sparks are emitted by distance, 2.5 for each unit flown, and stay behind in world space.
  // Emission stops at 0.65 s, shortly before the drill begins to fade.
  AddParticles(exhaust, {.sprites = {"M3/effects/spark"},
                         .colors = {Color(), kGold},
                         .ratePerUnit = 2.5f,
                         .duration = kDrillSeconds - 0.2f,
                         .lifetime = {0.2f, 0.4f},
                         .speed = {0.5f, 2.2f},
                         .size = {0.25f, 0.5f},
                         .sizeOverLife = {1, 0.8f, 0},
                         .worldSpace = true});
}

void BuildThreeDrills(Node& node) {
  // The outer lanes lie one cell to either side and 0.3 units back, so the middle drill leads.
  for (const float lane : {-1.0f, 1.0f, 0.0f}) {
    node.AddChild("Lane", BuildDrill)
        .SetLocalPosition({-0.3f * std::abs(lane), lane * ContentKit::kCellSize});
  }
}

// A ball of fire that reaches `radius`.
void AddBlast(Node& node, float radius, float delay = 0) {
  // Ties the density to the size: a radius of 1.6 gives 8 puffs and 12 streaks, and 3.6 gives 18
  // and 22.
  const int amount = RoundToInt(radius * 5);
  AddParticles(node, Smoke(amount, radius * 0.85f, delay));
  AddParticles(node, {.sprites = {"M3/effects/blast"},
                      .burst = 1,
                      .delay = delay,
                      .lifetime = 0.2f + radius * 0.06f,
                      .size = radius * 2.1f,
                      .rotation = {0, 360},
                      .sizeOverLife = {0.35f, 0.85f, 1, 1},
                      .alphaOverLife = {1, 1, 0.85f, 0}})
      .sortingOrder += 1;
  AddParticles(node, Flash(radius * 3, kGold, delay));
  // Starts a new system, because the flash before it is additive. The streaks can then join this
  // ring, which has their order and blending.
  AddParticles(node, Ring(radius * 2.9f, 0.3f + radius * 0.05f, Color::Hex(0xfff3b8), delay));
  AddJoinedParticles(node, Streaks(amount + 4, radius * 1.4f, {Color(), kGold, kFlame}, delay));
}

// Sparks that rush inwards while something charges.
void AddIntake(Node& node, float seconds, std::vector<Color> colors) {
  // The negative speed drives the streaks inwards, 10 units a second for 0.2 s, so each covers 2
  // units. Emission ends 0.15 s early and the last streaks die 0.05 s after the charge does. The
  // charge must therefore last longer than 0.15 s.
  AddParticles(node, {.sprites = {"M3/effects/streak"},
                      .colors = std::move(colors),
                      .rate = 60,
                      .duration = seconds - 0.15f,
                      .shape = EmitterShape::Ring,
                      .area = {5, 5},
                      .lifetime = 0.2f,
                      .speed = -10,
                      .size = {0.6f, 1.1f},
                      .alphaOverLife = {0, 1, 1},
                      .faceMotion = true});
}

// A picture that swells and trembles ever harder in front of turning rays, and is then gone.
Node& AddCharging(Node& node, float seconds, float size) {
  constexpr int kShakesPerSecond = 28;
  Keyframes<float> shakes;
  const int count = RoundToInt(seconds * kShakesPerSecond);
  // The sign alternates and the angle grows with time. For 0.5 s there are 14 steps: key 0 is at
  // rest, key 7 turns to -6 degrees at 0.25 s, and key 14 reaches 12 degrees at the end.
  for (int i = 0; i <= count; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(count);
    shakes.push_back({seconds * share, (i % 2 == 0 ? 12.0f : -12.0f) * share});
  }
  // For 0.5 s and a size of 2.5 the scale goes from 1 to 2.1 at 0.175 s, to 2.5 at 0.44 s, and
  // drops to 1.75 at the end. The times stay in ascending order only if the charge lasts longer
  // than about 0.1 s.
  const Keyframes<float> swell{{0, 1},
                               {seconds * 0.35f, size * 0.85f, Ease::OutBack},
                               {seconds - 0.06f, size},
                               {seconds, size * 0.7f, Ease::InQuad}};
  Node& charge = node.AddChild("Charge");
  AddPicture(charge, "Rays", "M3/chips/halo_rays");
  // The clip sits on the parent and not on "Charge", which it switches off at the end.
  AddMotion(node, Clip("Charge")
                      .Scale("Charge", swell)
                      .Rotation("Charge/Rays", {{0, 0}, {seconds, -260 * seconds, Ease::InSine}})
                      .Rotation("Charge/Body", shakes)
                      .Active("Charge", {{0, true}, {seconds, false}}));
  // The caller puts its picture in here, and so gets the trembling while the rays behind only
  // turn.
  return charge.AddChild("Body");
}

void BuildLineExplosion(Node& node) {
  // The builder is handed over uncalled; the effect is what makes drills from it.
  node.Add<LineExplosionEffect>(BuildDrill);
  AddParticles(node, Smoke(4, 0.5f));
  AddParticles(node, Flash(2, kGold));
  AddParticles(node, Ring(2, 0.25f));
}

void BuildCrossExplosion(Node& node, const Builder& effector, float radius) {
  node.Add<LineExplosionEffect>(effector);
  AddBlast(node, radius);
}

void BuildBombExplosion(Node& node) {
  MakeParticleEffect(node);
  AddBlast(node, 1.6f);
}

void BuildBigExplosion(Node& node) {
  MakeParticleEffect(node);
  AddPicture(AddCharging(node, kBigBombFuse, 2.5f), "Bomb", "M3/chips/bomb");
  AddIntake(node, kBigBombFuse, {Color(), kGold});
  // Everything of the blast waits for the fuse, so it bursts just as the charging bomb disappears.
  AddBlast(node, 3.6f, kBigBombFuse);
  // Joins the streaks that AddBlast adds last. If AddBlast came to end with an additive system,
  // this ring would need AddParticles.
  AddJoinedParticles(node, Ring(8, 0.45f, kFlame, kBigBombFuse + 0.12f));
  AddJoinedParticles(node, Sparkles(24, 4.5f, {Color(), kGold}, kBigBombFuse + 0.08f));
}

void BuildBatteryDischarge(Node& node) {
  MakeParticleEffect(node);
  AddPicture(AddCharging(node, kBatteryCharge, 1.55f), "Battery", "M3/chips/battery");
  // This ring has no delay and marks the start of the charge. The flash and the systems after it
  // wait for its end.
  AddParticles(node, Ring(3, 0.35f));
  AddParticles(node, Flash(3.4f, {}, kBatteryCharge));
  AddParticles(node, Ring(3.6f, 0.35f, {}, kBatteryCharge));
  AddJoinedParticles(node, Sparkles(16, 2, Rainbow(), kBatteryCharge));
}

// Two batteries circle each other ever faster, then wash the board with a ring of every colour.
void BuildOverload(Node& node) {
  // The pair makes three full turns, as -1080 degrees is 3 times 360, and speeds up on the way.
  // The empty path turns the node that holds the clip, while the batteries move 0.42 apart from
  // the centre and fall back into it as the fuse runs out.
  static const Clip orbit =
      Clip("Orbit")
          .Rotation("", {{0, 0}, {kOverloadFuse, -1080, Ease::InQuad}})
          .X("Left", {{0, 0}, {0.25f, -0.42f, Ease::OutBack}, {kOverloadFuse, 0, Ease::InQuart}})
          .X("Right", {{0, 0}, {0.25f, 0.42f, Ease::OutBack}, {kOverloadFuse, 0, Ease::InQuart}});
  MakeParticleEffect(node);
  Node& pair = AddCharging(node, kOverloadFuse, 2.3f).AddChild("Pair");
  for (const char* name : {"Left", "Right"})
    AddPicture(pair, name, "M3/chips/battery").GetNode().SetLocalScale(0.8f);
  AddMotion(pair, orbit);
  AddIntake(node, kOverloadFuse, Rainbow());

  AddParticles(node, Flash(13, {}, kOverloadFuse));
  // The flash adds its light, so the rings that follow cannot be drawn as part of it.
  AddParticles(node, Ring(15, 0.7f, Color(), kOverloadFuse));
  // The coloured rings follow the white one at 1.09, 1.18 and 1.27 s. Each lasts 0.7 s, so the
  // last is gone at about 1.97 s.
  float delay = kOverloadFuse;
  for (const Color color : {kGold, TintOf(ItemColor::Cyan), TintOf(ItemColor::Purple)}) {
    delay += 0.09f;
    AddJoinedParticles(node, Ring(15, 0.7f, color, delay));
  }
  AddJoinedParticles(node, Streaks(44, 7, Rainbow(), kOverloadFuse));
  AddJoinedParticles(node, Sparkles(50, 6.5f, Rainbow(), kOverloadFuse + 0.1f));
}

// On arrival the head doubles in size and shrinks to nothing by 0.2 s, while the arc holds until
// 0.1 s and then fades. The flash and ring are on a child that is left behind, so they do not
// depend on that clip.
void BuildLightning(Node& node) {
  static const std::vector clips{
      Clip("OnDeath").Alpha("Arc", {{0.1f, 1}, {0.2f, 0}}).Scale("Head", {{0, 1}, {0.08f, 2}, {0.2f, 0}})};
  auto& flight = node.Add<NodeEffect>();
  flight.speed = {2.4f, 5};
  flight.offsetDistace = {0, -2.5f};
  node.Add<ContentAnimator>(clips);
  node.Add<ContentSound>(
      ContentSound::Map{{"OnAwake", "Sounds/SFX/battery_spark"}, {"OnDeath", "Sounds/SFX/battery_hit"}});

  Node& arc = node.AddChild("Arc");
  auto& bolt = arc.Add<LightningArc>();
  bolt.color = Color::Hex(0x9fe8ff);
  bolt.SetSorting("Effects", kParticleOrder);
  arc.Add<SetSpriteColor>();
  AddPicture(node, "Head", "M3/effects/spark", kParticleOrder + 1);

  Node& impact = AddLeftBehind(node, "OnDeath");
  AddParticles(impact, Flash(1.6f));
  AddParticles(impact, Ring(1.4f, 0.35f));
}

void BuildCollection(Node& node) {
  // Ends at a scale of 0.65, where the vanishing clip in DressFlight begins.
  static const Clip lift =
      Clip("OnAwake").Scale("Body", {{0, 0.9f}, {0.1f, 1, Ease::OutQuad}, {0.35f, 0.65f}});
  DressFlight(node.Add<CollectionEffect>(), lift);
}

}  // namespace

// Gives a flight its picture, clips, sound, trail and closing sparkles. A clip passed in should be
// called "OnAwake" and leave "Body" at a scale of 0.65, or the picture jumps when it vanishes.
void DressFlight(CollectionEffect& flight, const Clip& onAwake) {
  static const Clip vanish = Clip("OnDeath").Scale("Body", {{0, 0.65f}, {0.08f, 0, Ease::InQuad}});
  Node& node = flight.GetNode();
  flight.speed = {1.4f, 1.5f};
  flight.offsetDistace = {2, 1};
  flight.offsetAngle = {250, 340};
  flight.gravityLocker = false;
  // The red tile is more than a first picture: its size is the box into which SetIcon fits the
  // next one. The scale set there is on "Icon", so it does not clash with the clips, which scale
  // "Body".
  flight.icon = AddPicture(node.AddChild("Body"), "Icon", "M3/chips/red_tile");
  node.Add<ContentAnimator>(std::vector{onAwake, vanish});
  node.Add<ContentSound>(ContentSound::Map{{"OnAwake", "Sounds/SFX/goal_fly"}});
  AddTrail(node, 0.14f, 0.5f, Color::Hex(0xfff3b8).WithAlpha(0.6f));
  AddParticles(AddLeftBehind(node, "OnDeath"), Sparkles(4, 0.8f, {Color(), kGold}));
}

std::vector<Template> EffectTemplates() {
  // The two crosses share a builder: the plain one sends single drills with a blast of radius 1,
  // the big one three abreast with radius 2.
  return {
      {"ChipBurst", BuildChipBurst, Content::kSparesForEveryCell},
      {"LineExplosionEffect", BuildLineExplosion, Content::kSparesForAColour},
      {"CrossExplosion", [](Node& node) { BuildCrossExplosion(node, BuildDrill, 1); },
       Content::kSparesForAMix},
      {"CrossBigExplosion", [](Node& node) { BuildCrossExplosion(node, BuildThreeDrills, 2); },
       Content::kSparesForAMix},
      {"BombExplosion", BuildBombExplosion, Content::kSparesForAColour},
      {"BigExplosion", BuildBigExplosion, Content::kSparesForAMix},
      {"BatteryDischarge", BuildBatteryDischarge, Content::kSparesForAMix},
      {"BatteryOverload", BuildOverload, Content::kSparesForAMix},
      {"Lightning", BuildLightning, Content::kSparesForAColour},
      {"CollectionEffect", BuildCollection, Content::kSparesForEveryCell},
  };
}

}  // namespace tilenook
