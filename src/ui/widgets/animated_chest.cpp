/*
 * Assembles a chest from layered pictures, moves them with keyframed clips and flies reward tiles
 * out of its mouth. Add creates the child nodes, then registers clips and skins that address them
 * by path, so a renamed child must be renamed there too. Opening and tossing are separate calls:
 * PlayOpen returns its clip's length, which a caller can wait out before starting PopRewards.
 */
#include "ui/widgets/animated_chest.h"

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "frame/core.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

constexpr float kPop = AnimatedChest::kLidOpensAt;
constexpr float kPauseBeforeRewards = 1;
constexpr float kRewardInterval = 0.4f;
constexpr float kRewardGrowSeconds = 0.7f;
constexpr float kRewardFlightSeconds = 1;
constexpr float kRewardPitch = 250;
// The chest stands this far below the middle of its pictures, and squashes about that point.
constexpr float kFoot = 205;

void Glitter(Node& chest) { chest.Child("Mouth/Sparkles").Require<ParticleSystem>().Play(); }

Clip IdleClip() {
  return Clip("idle").ScaleXY("Body", {{0, {1, 1}}, {0.8f, {1.025f, 0.97f}}, {1.6f, {1, 1}}}).Looping();
}

Clip OpenClip() {
  return Clip("open")
      .Y("Body", {{0, 260 - kFoot}, {0.25f, -kFoot, Ease::InQuad}})
      .ScaleXY("Body", {{0, {0.3f, 0.4f}},
                        {0.25f, {0.92f, 1.1f}},
                        {0.34f, {1.14f, 0.84f}},
                        {0.48f, {1, 1}},
                        {0.82f, {1, 1}},
                        {0.96f, {1.18f, 0.76f}},
                        {1.08f, {0.9f, 1.16f}},
                        {1.3f, {1, 1}}})
      .Rotation("Body", {{0.48f, 0}, {0.55f, 6}, {0.63f, -6}, {0.71f, 7}, {0.79f, -7}, {0.86f, 0}})
      .Active("Body/Lid", {{0, true}, {kPop, false}})
      .Active("Body/Open Lid", {{0, false}, {kPop, true}})
      .Scale("Light", {{kPop, 0}, {1.3f, 1, Ease::OutBack}})
      .Call(kPop, Glitter);
}

Clip JumpClip() {
  return Clip("jump")
      .ScaleXY("Body", {{0, {1, 1}}, {0.08f, {1.12f, 0.86f}}, {0.2f, {0.93f, 1.1f}}, {0.38f, {1, 1}}})
      .Y("Body", {{0.08f, -kFoot}, {0.22f, 36 - kFoot, Ease::OutQuad}, {0.36f, -kFoot, Ease::InQuad}})
      .Call(0.1f, Glitter);
}

void AddBones(Node& chest) {
  Node& light = Kit::AddGroup(chest, "Light", {});
  light.SetLocalScale(0);
  Kit::AddRays(light, "Rays", {.size = {1000, 1000}});
  Node& body = Kit::AddGroup(chest, "Body", {{0, -kFoot}});
  // Body sits 205 down and its pictures 205 back up, so they look centred while scaling and
  // rotation pivot on the foot.
  for (const char* bone : {"Open Lid", "Base", "Lid"})
    Kit::AddPicture(body, bone, {{0, kFoot}, AnimatedChest::kSize}, "");
  body.Child("Open Lid").SetActive(false);
  Kit::AddSparkleBurst(Kit::AddGroup(chest, "Mouth", {}), 22, 3.5f);
}

Node& AddRewardTile(Node& row, const RegularData& reward, float x) {
  Node& tile = Kit::AddSurface(row, "Reward", {{x, 0}, {220, 230}}, Surface::Card);
  Kit::AddReward(tile, "Item", {{0, 10}, {160, 160}}).Show(reward);
  tile.SetLocalScale(0);
  if (Core::isDebugBuild) Log::Info("Reward " + reward.name + " " + reward.texture);
  return tile;
}

}  // namespace

AnimatedChest& AnimatedChest::Add(Node& parent, std::string name, const Place& place,
                                  const std::string& skin) {
  Node& node = Kit::AddGroup(parent, std::move(name), {place.at, kSize, place.anchor});
  // The width alone counts: 240 gives a scale of 0.5, whatever the height.
  node.SetLocalScale(place.size.x / kSize.x);
  AddBones(node);
  auto& chest = node.Add<AnimatedChest>();
  // Qualified because the static Add of this class hides the inherited one.
  chest.ClipPlayer::Add(IdleClip()).Add(OpenClip()).Add(JumpClip());
  chest.playOnEnable = true;
  for (const std::string look : {"starbox", "chestsmall", "chestmedium", "chestbig"}) {
    const std::string art = "AllScene/chests/" + look;
    chest.AddSkin(
        look,
        {{"Body/Base", art + "_base"}, {"Body/Lid", art + "_lid"}, {"Body/Open Lid", art + "_lid_open"}});
  }
  chest.SetSkin(skin);
  if (chest.IsActiveAndEnabled()) chest.Play();
  return chest;
}

float AnimatedChest::PlayOpen() {
  Play("open");
  Queue("idle");
  return Length("open");
}

Routine AnimatedChest::PopRewards(Ref<Node> row, std::vector<RegularData> rewards) {
  co_await WaitSeconds(kPauseBeforeRewards);
  const auto count = static_cast<float>(rewards.size());
  for (int i = 0; i < Count(rewards); ++i) {
    const auto turn = static_cast<float>(i);
    // Centres the row on x 0: three rewards stand at -250, 0 and 250, two at -125 and 125.
    Node& tile = AddRewardTile(*row, rewards[i], (turn - (count - 1) / 2) * kRewardPitch);
    // The place in the row is read before the tile moves to the mouth, as the flight has to end at
    // it.
    const Vec2 place = tile.LocalPosition();
    tile.SetPosition(GetNode().Child("Mouth").Position());
    TweenScale(tile, 1, kRewardGrowSeconds).SetDelay(turn * kRewardInterval);
    // The start callback runs after the delay, when the chest may be gone, hence IfAlive.
    TweenLocalMove(tile, place, kRewardFlightSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(turn * kRewardInterval)
        .OnStart(IfAlive([this] {
          Play("jump");
          Queue("idle");
          Audio::PlaySound("Sounds/SFX/prize_tween");
        }));
  }
  // Three rewards wait 3 * 0.4 + 1 = 2.2 seconds; the last lands at 1.8, which leaves one interval
  // to spare.
  co_await WaitSeconds(count * kRewardInterval + kRewardFlightSeconds);
}

}  // namespace tilenook
