/*
 * Sets off rings around the mix's cell after a short fuse and then shows one score for both chips.
 */
#include "content/mixes/big_explosion_mix.h"

#include "content/power_ups/blast.h"
#include "engine/audio/audio.h"
#include "rules/score/score_effect.h"

namespace tilenook {
namespace {

constexpr float kFuse = 0.5f;
constexpr int kRings = 3;
constexpr int kKeys = 5;
constexpr float kScoreScale = 2;
constexpr float kPushRadius = 8;
constexpr float kPushForce = 60;

int RewardOf(const IChip& chip) {
  const auto* destroyable = chip.As<IDestroyable>();
  return destroyable ? destroyable->DestroyReward() : 0;
}

}  // namespace

void BigExplosionMix::Prepare(IChip& first, IChip& second) {
  IChipMix::Prepare(first, second);
  // Taken now because the chips are gone by the time Destroying shows the score. Rewards of 3 and
  // 3 give 6, and a chip that is not IDestroyable adds 0.
  score = RewardOf(first) + RewardOf(second);
  color = first.GetColor();
}

Routine BigExplosionMix::Destroying() {
  co_await WaitSeconds(kFuse);
  CountUnlessBonus(Status::generate_keys, kKeys);
  CountUnlessBonus(Status::combine_bomb_bomb);
  Audio::PlaySound("Sounds/SFX/BombDestroying02");
  IChip::Explode(GetNode().Position(), kPushRadius, kPushForce);
  co_await RunRings(position, kRings);
  ScoreEffect::ShowScore(GetNode().Position(), score, color, kScoreScale);
}

}  // namespace tilenook
