/*
 * Builds three kinds of glitter from one shared recipe. Each public function describes its
 * colours, emission and timing, and AddSparkles adds the common sprite, spin and shrinking, then
 * hangs the system on a new child of the parent. The burst and the trail come back idle for the
 * caller to play, while the twinkle starts itself.
 */
#include "ui/kit/sparkles.h"

#include "engine/scene/node.h"
#include "ui/kit/style.h"

namespace tilenook::Kit {
namespace {

// The burst uses this both as its drag and as a factor of its speed, so the two change together
// and the flight still ends near `reach`. A reach of 2 gives speeds from 3.2 to 8.
constexpr float kDrag = 4;

// Overwrites these four fields, so a caller that wants another value must set it on the returned
// system.
ParticleSystem& AddSparkles(Node& parent, ParticleSpec spec) {
  spec.sprites = {"AllScene/AllScene/sparkle"};
  spec.spin = {-120, 120};
  spec.sizeOverLife = {0.6f, 1, 0.7f, 0};
  spec.playOnEnable = false;
  return parent.AddChild("Sparkles").Add<ParticleSystem>(std::move(spec));
}

}  // namespace

ParticleSystem& AddSparkleBurst(Node& parent, int count, float reach) {
  return AddSparkles(parent, {.colors = {Palette::kGold, Color::Hex(0xffbf2e), Color::White()},
                              .burst = count,
                              .lifetime = {0.35f, 0.4f + reach * 0.12f},
                              .speed = {reach * kDrag * 0.4f, reach * kDrag},
                              .size = {0.35f, 0.5f + reach * 0.1f},
                              .drag = kDrag});
}

ParticleSystem& AddSparkleTrail(Node& parent, std::vector<Color> colors) {
  return AddSparkles(parent, {.colors = std::move(colors),
                              .ratePerUnit = 7,
                              .duration = 1,
                              .looping = true,
                              .lifetime = {0.3f, 0.55f},
                              .speed = {0.2f, 1.2f},
                              .size = {0.3f, 0.75f},
                              .worldSpace = true});
}

void AddTwinkle(Node& parent, float width) {
  ParticleSystem& twinkle = AddSparkles(parent, {.colors = {Palette::kGold, Color::White()},
                                                 .rate = 9,
                                                 .duration = 1,
                                                 .looping = true,
                                                 .shape = EmitterShape::Disc,
                                                 .area = {width, width},
                                                 .lifetime = {0.5f, 0.9f},
                                                 .size = {0.3f, 0.65f}});
  // AddSparkles has switched this off, so it is turned on again for later showings, and Play
  // covers the present one.
  twinkle.spec.playOnEnable = true;
  twinkle.Play();
}

}  // namespace tilenook::Kit
