/*
 * Provides the two halves of an effect: functions that put drawables, trails, clips and sounds on
 * a node, and functions that merely describe particles. A template passes a description to
 * AddParticles, or to AddJoinedParticles if it can be drawn together with the system added just
 * before. The reach of sparkles, streaks and smoke becomes a starting speed by way of kDrag.
 */
#include "content/effects/effect_kit.h"

#include "board/field/content_sound.h"
#include "content/effects/particle_effect.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/trail.h"
#include "engine/storage/resources.h"

namespace tilenook {

namespace EffectKit {
namespace {

constexpr const char* kLayer = "Effects";
// With this drag a particle comes to rest after speed / drag units.
constexpr float kDrag = 6;

}  // namespace

ParticleSystem& AddParticles(Node& node, ParticleSpec spec) {
  auto& particles = node.Add<ParticleSystem>(std::move(spec));
  particles.SetSorting(kLayer, kParticleOrder);
  return particles;
}

// The order of calls matters, because the new system joins whatever drawable the node received
// last. After an additive Flash, an ordinary system has to start afresh with AddParticles.
ParticleSystem& AddJoinedParticles(Node& node, ParticleSpec spec) {
  ParticleSystem& particles = AddParticles(node, std::move(spec));
  particles.JoinPrevious();
  return particles;
}

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view path, int order) {
  auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
  picture.sprite = Resources::LoadSprite(path);
  picture.SetSorting(kLayer, order);
  return picture;
}

void AddTrail(Node& node, float seconds, float width, Color color) {
  auto& trail = node.Add<Trail>(seconds, width);
  trail.color = color;
  trail.SetSorting(kLayer, kTrailOrder);
}

void AddMotion(Node& node, const Clip& clip) { node.Add<ClipPlayer>(std::vector{clip}).playOnEnable = true; }

void MakeParticleEffect(Node& node, std::string sound) {
  node.Add<ParticleEffect>();
  // Without a sound the node gets no ContentSound at all.
  if (!sound.empty()) node.Add<ContentSound>(ContentSound::Map{{"Destroying", std::move(sound)}});
}

Node& AddLeftBehind(Node& flight, std::string moment) {
  Node& node = flight.AddChild(std::move(moment));
  // Inactive from the start, so that its particles and sound wait for the moment it is named
  // after.
  node.SetActive(false);
  MakeParticleEffect(node);
  return node;
}

// Falling pieces get a light drag and keep flying, while those without gravity get kDrag and stop
// within 5.5 / 6, or about 0.9 units. Sizes vary by 30 percent either way: 0.32 gives 0.22 to
// 0.42.
ParticleSpec Pieces(const Debris& debris) {
  return {.sprites = {"M3/effects/" + debris.shape},
          .colors = debris.colors,
          .burst = debris.count,
          .shape = EmitterShape::Box,
          .area = {0.6f, 0.6f},
          .spread = 170,
          .lifetime = {0.45f, 0.75f},
          .speed = {2.2f, 5.5f},
          .size = {debris.size * 0.7f, debris.size * 1.3f},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .gravity = debris.gravity,
          .drag = debris.gravity > 0 ? 0.6f : kDrag,
          .sizeOverLife = {1, 1, 0.8f, 0.2f},
          .alphaOverLife = {1, 1, 1, 1, 0}};
}

// Larger flashes linger a little: size 2 lasts 0.19 s and size 13 about 0.36 s. Being additive, a
// flash cannot be joined with the ordinary systems around it.
ParticleSpec Flash(float size, Color color, float delay) {
  return {.sprites = {"M3/effects/spot"},
          .colors = {color},
          .burst = 1,
          .delay = delay,
          .lifetime = 0.16f + size * 0.015f,
          .size = size,
          .sizeOverLife = {0.7f, 1, 1},
          .alphaOverLife = {1, 0.6f, 0},
          .additive = true};
}

// The size is the final one, as the ring grows from 0.15 of it to the whole while it fades.
ParticleSpec Ring(float size, float seconds, Color color, float delay) {
  return {.sprites = {"M3/effects/ring"},
          .colors = {color},
          .burst = 1,
          .delay = delay,
          .lifetime = seconds,
          .size = size,
          .sizeOverLife = {0.15f, 0.55f, 0.82f, 1},
          .alphaOverLife = {1, 0.9f, 0.6f, 0}};
}

// The speeds cancel out the drag, so sparks stop between 0.4 and 1 times the reach. With a reach
// of 2 they start at 4.8 to 12 units a second and travel at most 0.8 to 2 units.
ParticleSpec Sparkles(int count, float reach, std::vector<Color> colors, float delay) {
  return {.sprites = {"M3/effects/spark"},
          .colors = std::move(colors),
          .burst = count,
          .delay = delay,
          .lifetime = {0.3f, 0.5f + reach * 0.05f},
          .speed = {reach * kDrag * 0.4f, reach * kDrag},
          .size = {0.3f, 0.5f + reach * 0.05f},
          .spin = {-200, 200},
          .drag = kDrag,
          .sizeOverLife = {0.6f, 1, 0.7f, 0}};
}

// Rays go a little past the reach, up to 1.2 times it, and their length grows with it too.
ParticleSpec Streaks(int count, float reach, std::vector<Color> colors, float delay) {
  return {.sprites = {"M3/effects/streak"},
          .colors = std::move(colors),
          .burst = count,
          .delay = delay,
          .lifetime = {0.25f, 0.42f},
          .speed = {reach * kDrag * 0.7f, reach * kDrag * 1.2f},
          .size = {reach * 0.25f, reach * 0.45f},
          .drag = kDrag,
          .sizeOverLife = {0.6f, 1, 0.3f},
          .faceMotion = true};
}

// The negative gravity makes the puffs drift up, against the way debris falls.
ParticleSpec Smoke(int count, float reach, float delay) {
  return {.sprites = {"M3/effects/puff"},
          .colors = {Color::Hex(0xfff6e3), Color::Hex(0xe9d9e8)},
          .burst = count,
          .delay = delay,
          .lifetime = {0.35f, 0.6f},
          .speed = {reach * kDrag * 0.6f, reach * kDrag},
          .size = {0.4f + reach * 0.2f, 0.55f + reach * 0.35f},
          .rotation = {-40, 40},
          .gravity = -2,
          .drag = kDrag,
          .sizeOverLife = {0.5f, 1, 0.9f, 0.4f},
          .alphaOverLife = {0.9f, 0.85f, 0}};
}

Color TintOf(ItemColor color) {
  // The colour's numeric value is the index into Rainbow, so a physical colour beyond its six
  // entries would make at() throw.
  return ItemColorUtils::IsPhysicalColor(color) ? Rainbow().at(static_cast<size_t>(color)) : Color();
}

std::vector<Color> Rainbow() {
  // The order has to follow the values of ItemColor, because TintOf looks colours up by position.
  return {Color::Hex(0xff6f6f), Color::Hex(0x86dc5a), Color::Hex(0x5aa5fa),
          Color::Hex(0xffd04a), Color::Hex(0xc283f5), Color::Hex(0x5fe3dc)};
}

}  // namespace EffectKit

}  // namespace tilenook
