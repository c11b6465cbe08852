/*
 * Builds and plays a one-shot effect made of a flash, confetti and sparkles. Build fills the
 * template's node with the three particle systems; Show creates an instance at a position, plays
 * the sound and destroys the instance after a fixed time. The template must be registered under
 * kTemplate before Show is called.
 */
#include "decor/room/decor_bought_effect.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "ui/kit/style.h"

namespace tilenook::DecorBoughtEffect {
namespace {

// Has to outlast the slowest particle. Confetti lives up to 1.6 seconds, and a sparkle emitted at
// the end of its 0.8 seconds can live 1 more, which makes 1.8. Longer lifetimes in Build need a
// higher value here.
constexpr float kLifeSeconds = 2;

void AddBurst(Node& effect, std::string name, ParticleSpec spec) {
  effect.AddChild(std::move(name)).Add<ParticleSystem>(std::move(spec)).SetSorting("Effects", 0);
}

}  // namespace

void Build(Node& node) {
  AddBurst(node, "Flash",
           {.colors = {Color::Hex(0xfff3b8).WithAlpha(0.35f)},
            .burst = 1,
            .lifetime = 0.55f,
            .size = 7,
            .sizeOverLife = {0.3f, 0.9f, 1},
            .alphaOverLife = {1, 0.6f, 0},
            .additive = true});
  AddBurst(
      node, "Confetti",
      {.sprites = {"DecorScene/hub/confetti"},
       .colors = {Palette::kGold, Palette::kGain, Palette::kLoss, Color::Hex(0x7cc0ff), Color::Hex(0xd9a0ff)},
       .burst = 34,
       .spread = 150,
       .lifetime = {1, 1.6f},
       .speed = {5, 12},
       .size = {0.16f, 0.26f},
       .rotation = {0, 360},
       .spin = {-240, 240},
       .tumble = {300, 700},
       .gravity = 8,
       .drag = 2.6f,
       .alphaOverLife = {1, 1, 1, 0}});
  // The burst of 14 is followed by 26 a second for 0.8 seconds, about 35 sparkles in all. The
  // negative gravity makes them drift upwards.
  AddBurst(node, "Sparkles",
           {.sprites = {"AllScene/AllScene/sparkle"},
            .colors = {Color::White(), Palette::kGold},
            .burst = 14,
            .rate = 26,
            .duration = 0.8f,
            .shape = EmitterShape::Disc,
            .area = {3.8f, 2.6f},
            .lifetime = {0.6f, 1},
            .speed = {0.4f, 1.8f},
            .size = {0.35f, 0.85f},
            .spin = {-60, 60},
            .gravity = -0.8f,
            .sizeOverLife = {0, 1, 0.8f, 0}});
}

void Show(Vec2 position) {
  Node& effect = Templates::Instantiate(kTemplate, nullptr, [&](Node& node) { node.SetPosition(position); });
  DelayedCall(effect, kLifeSeconds, [&effect] { effect.Destroy(); }).Unscaled();
  Audio::PlaySound("Sounds/SFX/show_furniture");
}

}  // namespace tilenook::DecorBoughtEffect
