/*
 * Starts the particle systems under the node and sets the time of death by the longest of them.
 */
#include "content/effects/particle_effect.h"

#include "board/field/content_sound.h"
#include "engine/animation/particle_system.h"
#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

constexpr float kShortestLife = 0.5f;

}  // namespace

void ParticleEffect::Launch() {
  if (sound) sound->Play("Destroying");
  float duration = kShortestLife;
  GetNode().ForEachInChildren<ParticleSystem>(
      [&](ParticleSystem& particles) {
        if (!particles.IsEmitting()) particles.Play();
        // Systems of 0.3 and 1.2 seconds give 1.2; with none, or only shorter ones, the effect
        // still lasts 0.5.
        duration = std::max(duration, particles.TotalDuration());
      },
      Search::All);
  deathTime = Time::Now() + duration;
}

bool ParticleEffect::IsComplete() const { return Time::Now() >= deathTime; }

}  // namespace tilenook
