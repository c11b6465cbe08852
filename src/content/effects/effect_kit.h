#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/field/item_color.h"
#include "content/effects/debris.h"
#include "engine/animation/clip.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace tilenook {

// The parts that effect templates are composed of. Sizes are world units, and a cell is about one.
namespace EffectKit {

// Orders in the layer "Effects". Each has one texture, so that any number of effects share a few draw calls.
inline constexpr int kTrailOrder = 0;
inline constexpr int kParticleOrder = 2;  // and the next few
inline constexpr int kItemOrder = 10;     // pictures of board contents

inline constexpr Color kGold = Color::Hex(0xffd75e);
inline constexpr Color kFlame = Color::Hex(0xff9d3c);

ParticleSystem& AddParticles(Node& node, ParticleSpec spec);
// Particles drawn as part of the node's last drawable, which is a system of the same order and blending.
ParticleSystem& AddJoinedParticles(Node& node, ParticleSpec spec);
SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view path, int order = kItemOrder);
void AddTrail(Node& node, float seconds, float width, Color color);
// A clip that plays as soon as the node is active.
void AddMotion(Node& node, const Clip& clip);
// Makes the node a ParticleEffect with that sound, if any.
void MakeParticleEffect(Node& node, std::string sound = {});
// The child "OnAwake" or "OnDeath" of a flight: a particle effect that is left where that happens.
Node& AddLeftBehind(Node& flight, std::string moment);

ParticleSpec Pieces(const Debris& debris);
ParticleSpec Flash(float size, Color color = {}, float delay = 0);
ParticleSpec Ring(float size, float seconds, Color color = {}, float delay = 0);
ParticleSpec Sparkles(int count, float reach, std::vector<Color> colors = {}, float delay = 0);
// Thin rays that shoot outwards.
ParticleSpec Streaks(int count, float reach, std::vector<Color> colors, float delay = 0);
ParticleSpec Smoke(int count, float reach, float delay = 0);
// The paint of a chip of that colour, or white; and that of all six.
Color TintOf(ItemColor color);
std::vector<Color> Rainbow();

}  // namespace EffectKit

}  // namespace tilenook
