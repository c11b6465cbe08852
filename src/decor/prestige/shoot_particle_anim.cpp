/*
 * Flies a node from a source to a target along a bent path, trailing sparkles and ending in a
 * burst. SetSourceAndTarget must come before Play, because Fly works from the two stored points.
 * The node destroys itself at the end, so a plain reference to it must not be used after the
 * callback.
 */
#include "decor/prestige/shoot_particle_anim.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "ui/kit/sparkles.h"
#include "ui/kit/style.h"

namespace tilenook {
namespace {

constexpr float kSpeed = 200;
constexpr float kBend = 0.2f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void ShootParticleAnim::Build(Node& node) {
  auto& flight = node.Add<ShootParticleAnim>();
  flight.particle = Kit::AddSparkleTrail(node, {Palette::kGold, Color::Hex(0xd9a0ff), Color::White()});
  flight.landing = Kit::AddSparkleBurst(node, 16, 1.3f);
  flight.particle->SetSorting("UI", 100);
  flight.landing->SetSorting("UI", 100);
}

void ShootParticleAnim::SetSourceAndTarget(Vec2 source, Vec2 target) {
  sourcePos = source;
  targetPos = target;
}

void ShootParticleAnim::Play(Action onComplete) {
  isPlaying = true;
  StartRoutine(Fly(std::move(onComplete)));
}

Routine ShootParticleAnim::Fly(Action onComplete) {
  const float distance = glm::distance(sourcePos, targetPos);
  const Vec2 bend = Vec2{sourcePos.x < targetPos.x ? 1 : -1, sourcePos.y > targetPos.y ? 1 : -1} * kBend;
  Vec2 position = sourcePos;
  GetNode().SetPosition(position);
  particle->Play();
  Audio::PlaySound("Sounds/SFX/tween_star");
  while (position != targetPos) {
    co_await NextFrame();
    position = MoveTowards(position, targetPos, kSpeed * Time::Delta());
    // The push fades with the distance left: sin is 1 at the start, about 0.71 halfway and 0 at
    // the target. The last step therefore lands exactly on targetPos and ends the loop. Equal
    // points skip the loop, so the division never sees a zero distance.
    position += bend * std::sin(glm::distance(position, targetPos) / distance * kPi / 2);
    GetNode().SetPosition(position);
  }
  landing->Play();
  co_await WaitSeconds(kLingerSeconds);
  // IsPlaying() is still true while the callback runs.
  Invoke(onComplete);
  isPlaying = false;
  GetNode().Destroy();
}

}  // namespace tilenook
