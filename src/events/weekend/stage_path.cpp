/*
 * Places everything on a reward track by one measure: ShareOf turns a stage into its share of the
 * path, and the stops, fill, chests, flags and van all use it, so they line up. The event is only
 * read, and what is open, next or current is settled at the moment of drawing, so later progress
 * needs a new drawing.
 */
#include "events/weekend/stage_path.h"

#include <fmt/format.h>

#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "events/common/reward_track.h"
#include "services/localisation/arabic_text.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;
using Weekend = WeeklyEvent::Event;

const Place kTrack{{-32, -132}, {1060, 44}};
// Heights above the track.
constexpr float kChestY = 180;
// Negative, so the flags and the van stand below the track while the chests rise above it.
constexpr float kRoadY = -112;

// Stage 3 of 10 gives 0.3, and a target past the last stage is held at 1. TotalLeveling is the
// divisor, so the stages must be loaded first.
float ShareOf(const Weekend& event, int stage) {
  return Clamp01(static_cast<float>(stage) / static_cast<float>(event.TotalLeveling()));
}

std::string ChestText(const Weekend& event, int chest) {
  if (chest == 0) return GetTranslationText("small_chest", "Small Chest");
  if (chest == 1) return GetTranslationText("medium_chest", "Medium Chest");
  // at(0) throws on an empty list, so a chest from index 2 on needs at least one reward.
  const RegularData bonus = event.GetRewardsData(chest).at(0);
  return FillPhrase(GetTranslationText("large_chest", "Large Chest\n+ {0}"),
                    Utilities::GetIcon(bonus.texture) + " " + bonus.AmountString());
}

void AddChest(RewardTrack& track, const Weekend& event, int index) {
  const int target = event.rewards[index].target;
  // After a fall-back the target of a claimed chest may lie ahead of the player again; IsClaimed
  // keeps it open.
  const bool isOpened = target <= event.CurrentLevel() || event.IsClaimed(index);
  const bool isLarge = index == 2;
  Node& chest = track.AddAbove(fmt::format("Chest {}", index), ShareOf(event, target), kChestY, {240, 240});

  // The sizes run 210, 235 and 260. The skin list below has three entries and at() throws beyond
  // them, so an event can have at most three chests.
  const float size = 210 + 25 * static_cast<float>(index);
  const std::string picture =
      fmt::format("AllScene/chests/{}_{}", Weekend::kChestSkins.at(index), isOpened ? "opened" : "closed");
  Node& icon = Kit::AddPicture(chest, "Icon", {{0, size * 0.43f - 86}, Vec2{size}}, picture).GetNode();
  Node& plate = Kit::AddSurface(chest, "Plate", {{0, -104}, {190, 66}}, Surface::Pill);
  Kit::AddLabel(plate, "Text", {{}, {160, 56}}, Style::kOnDark.Sized(32))
      .Show(FillPhrase(GetTranslationText("stage", "Stage {0}"), target));
  if (isOpened) return;

  if (event.GetNextReward() == index) {
    TweenSequence(icon).AppendInterval(1.4f).Append(TweenPunchRotation(icon, 6, 0.7f, 8)).SetLoops(kEndless);
  }
  const Vec2 bubble{250, isLarge ? 124 : 84};
  // Half the bubble's height is added so that its lower edge stays at size * 0.62 - 62, which is
  // 68.2 for the first chest, whatever the bubble's height.
  Node& tooltip =
      Kit::AddSurface(chest, "Tooltip", {{0, size * 0.62f - 62 + bubble.y / 2}, bubble}, Surface::Card);
  Kit::AddLabel(tooltip, "Text", {{0, 4}, bubble - Vec2{36, 30}}, Style::kHeading.Sized(32))
      .Show(ChestText(event, index));
}

void AddCheckPoint(RewardTrack& track, const Weekend& event, int stage) {
  // Check points already passed are left out: with 7 as the current one, the flag at 3 is not
  // drawn.
  if (stage < event.CurrentCheckPoint() || stage > event.TotalLeveling()) return;
  Node& marker = track.AddAbove(fmt::format("Check Point {}", stage), ShareOf(event, stage), kRoadY, {});
  Kit::AddIcon(marker, "Flag", {{30, 14}, {112, 112}},
               stage == event.CurrentCheckPoint() ? "current_checkpoint" : "next_checkpoint");
}

// It rolls up to the last stage won, and idles there.
void AddVan(RewardTrack& track, const Weekend& event) {
  const int stage = event.CurrentLevel();
  Node& place = track.AddAbove("Van", ShareOf(event, stage), kRoadY, {});
  // Before the first win it stands still at 40; later it comes from -134 to -64, left of the stop.
  const float x = stage == 0 ? 40 : -64;
  Node& van = Kit::AddPicture(place, "Picture", {{x, 0}, {140, 140}}, "Events/weekend/van").GetNode();
  if (stage > 0) TweenAnchoredMoveX(van, x - 70, 1.2f).From();
  TweenScaleY(van, 1.03f, 0.18f).SetLoops(kEndless, Loop::Yoyo);
}

}  // namespace

void AddStagePath(Node& scenery, const Weekend& event) {
  RewardTrack& track = RewardTrack::Create(scenery, "Path", kTrack);
  // Stages count wins, so the stops run from 1 and the start has none.
  for (int stage = 1; stage <= event.TotalLeveling(); ++stage) track.AddStop(ShareOf(event, stage), stage);
  track.Fill(ShareOf(event, event.CurrentLevel()));
  for (int chest = 0; chest < Count(event.rewards); ++chest) AddChest(track, event, chest);
  AddCheckPoint(track, event, Weekend::FIRST_CHECKPOINT);
  AddCheckPoint(track, event, Weekend::SECOND_CHECKPOINT);
  AddVan(track, event);
}

}  // namespace tilenook
