/*
 * Builds the star effect and runs its flight as a coroutine. Build leaves the item at scale zero,
 * so nothing shows until Play starts Fly. Fly grows the star at the source, lets it hover, moves
 * it to the target, then destroys the node and reports completion.
 */
#include "progression/star_box/earn_star_anim.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/tween/tween.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

constexpr float kAppearSeconds = 0.8f;
constexpr float kHoverSeconds = 0.25f;
constexpr float kLandedSeconds = 0.05f;
constexpr float kSpeed = 25;

Clip BonusClip() {
  // The paths start at the effect's node and must match the names that Build gives to the item and
  // its side stars.
  return Clip("EarnBonusStar")
      .Position("Item/Left", {{0, {0, 0}}, {0.25f, {-105, -50}, Ease::OutBack}})
      .Position("Item/Right", {{0, {0, 0}}, {0.25f, {105, -50}, Ease::OutBack}});
}

}  // namespace

void EarnStarAnim::Build(Node& node) {
  node.GetRect();
  node.Add<ClipPlayer>().Add(BonusClip());
  auto& flight = node.Add<EarnStarAnim>();
  Node& item = Kit::AddGroup(node, "Item", {});
  item.SetLocalScale(0);
  flight.item = item;
  flight.trail = Kit::AddSparkleTrail(item, {Palette::kGold, Color::White()});
  flight.burst = Kit::AddSparkleBurst(item, 14, 2);
  Kit::AddRays(item, "Rays", {.size = {420, 420}});
  for (const char* side : {"Left", "Right"}) Kit::AddIcon(item, side, {.size = {90, 90}}, "star");
  Kit::AddIcon(item, "Star", {.size = {180, 180}}, "star");
}

void EarnStarAnim::Play(Vec2 source, Vec2 target, bool bonus, Action onComplete) {
  StartRoutine(Fly(source, target, bonus, std::move(onComplete)));
}

// The arguments are taken by value because the routine outlives the call to Play; references could
// dangle after the first wait.
Routine EarnStarAnim::Fly(Vec2 source, Vec2 target, bool bonus, Action onComplete) {
  item->SetPosition(source);
  burst->Play();
  Audio::PlaySound("Sounds/SFX/generate_star");
  TweenRotation(*item, -360, kAppearSeconds).SetEase(Ease::InExpo);
  TweenScale(*item, 1, kAppearSeconds).SetEase(Ease::InExpo);
  co_await WaitSeconds(kAppearSeconds);
  burst->Play();
  co_await WaitSeconds(kHoverSeconds);

  Audio::PlaySound("Sounds/SFX/tween_star");
  trail->Play();
  if (bonus) GetNode().Require<ClipPlayer>().Play();
  // MoveTowards ends exactly on the target without overshooting, so the comparison can end the
  // loop. If source and target are equal, it does not run at all.
  for (Vec2 position = source; position != target;) {
    position = MoveTowards(position, target, kSpeed * Time::Delta());
    item->SetPosition(position);
    co_await NextFrame();
  }
  co_await WaitSeconds(kLandedSeconds);
  GetNode().Destroy();
  // The effect's node has already been told to destroy itself, so the action must not count on it.
  Invoke(onComplete);
}

}  // namespace tilenook
