/*
 * Carries out the tools that act on a tapped cell: a blow on one cell, a row, a column, a band of
 * rows, or a shuffle of the whole board. Each Act runs after the aiming phase, so `slot` is one of
 * `targets` and the cell lists built from it are never empty. The hitting tools show their tool,
 * time their hits to its clip and end in PutToolAway; the shuffle waits in a loop of its own.
 */
#include "rules/boosters/tool_boosters.h"

#include "board/field/slot.h"
#include "board/session/session_info.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr float kHitPause = 0.02f;
// With the area's Up() at 9, a cell at y 8 gives 8 + 2 = 10 and turns the swing; one at y 7 gives
// 9 and does not.
constexpr int kHammerHeadroom = 2;  // rows
constexpr float kHammerShockRadius = 2.6f;
constexpr float kHammerShockForce = 9;
constexpr float kRollerWindUpTime = 1;
constexpr int kRollerWidth = 3;
constexpr float kShuffleBeat = 0.1f;

Vec2 PlaceOf(const Ref<Slot>& cell) { return cell->GetNode().Position(); }

void Light(const std::vector<Ref<Slot>>& cells, bool on) {
  for (const Ref<Slot>& cell : cells) on ? cell->Highlight() : cell->Unlight();
}

}  // namespace

// Takes the rows up to `reach` away from the tapped one, ordered by x: for y 4 and reach 1, rows 3
// to 5. Cells of equal x keep their order from `targets`.
std::vector<Ref<Slot>> ToolBooster::Rows(int reach) const {
  std::vector<Ref<Slot>> cells = targets;
  std::erase_if(cells,
                [&](const auto& cell) { return std::abs(cell->position.y - slot->position.y) > reach; });
  std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->position.x; });
  return cells;
}

void ToolBooster::ShowTool(Vec2 position) {
  GetNode().SetPosition(position);
  anim->GetNode().SetActive(true);
}

Routine ToolBooster::PutToolAway() {
  // Moves on as soon as the hits are done, before the rest of the clip plays out.
  ++SessionInfo::current->rule->matchDate;
  co_await anim->WaitWhilePlaying();
}

// All cells in play stay lit until the tap or a cancel ends the aiming.
void GloveBooster::OnAiming(bool isAiming) { Light(targets, isAiming); }

Routine GloveBooster::Act() {
  // Near the top there is no room for the swing, so it strikes from the side.
  if (slot->position.y + kHammerHeadroom > SessionInfo::current->activeArea.Up())
    GetNode().SetLocalRotation(-90);
  ShowTool(PlaceOf(slot));
  Audio::PlaySound("Sounds/SFX/whoosh_in");
  co_await WaitSeconds(kStrikeTime);
  Audio::PlaySound("Sounds/SFX/Hammer");
  slot->HitAndScore();
  IChip::Explode(PlaceOf(slot), kHammerShockRadius, kHammerShockForce);
  co_await PutToolAway();
}

Routine SawBooster::Act() {
  const std::vector<Ref<Slot>> row = Rows(0);
  Light(row, true);
  ShowTool(PlaceOf(row.front()));
  Audio::PlaySound("Sounds/SFX/saw");
  co_await WaitSeconds(kWindUpTime);
  // Tool, light and hit go cell by cell, so the row clears from its lowest x onwards.
  for (const Ref<Slot>& cell : row) {
    GetNode().SetPosition(PlaceOf(cell));
    cell->Unlight();
    cell->HitAndScore();
    co_await WaitSeconds(kHitPause);
  }
  co_await PutToolAway();
}

Routine TrowelBooster::Act() {
  std::vector<Ref<Slot>> column = targets;
  std::erase_if(column, [this](const auto& cell) { return cell->position.x != slot->position.x; });
  // Ends of the column by y; with a single cell both are the same, and the tool stays where it is.
  const auto [bottom, top] =
      std::ranges::minmax(column, {}, [](const auto& cell) { return cell->position.y; });
  Light(column, true);
  ShowTool(PlaceOf(top));
  co_await WaitSeconds(kWindUpTime);
  Audio::PlaySound("Sounds/SFX/scraper");
  TweenMove(GetNode(), PlaceOf(bottom), kScrapeTime).SetEase(Ease::InOutSine);
  co_await WaitSeconds(kScrapeTime);
  Light(column, false);
  // The whole column is hit together, only after the tool has come all the way down.
  for (const Ref<Slot>& cell : column) cell->HitAndScore();
  co_await PutToolAway();
}

Routine PaintRollerBooster::Act() {
  // 3 / 2 is 1 in whole numbers, so the band is the tapped row and one on either side; at the edge
  // of the board it has only two.
  const std::vector<Ref<Slot>> band = Rows(kRollerWidth / 2);
  // The first cell may be in any row of the band, so only its x is used; the height comes from the
  // tapped cell.
  ShowTool({PlaceOf(band.front()).x, PlaceOf(slot).y});
  co_await WaitSeconds(kRollerWindUpTime);
  for (size_t i = 0; i < band.size(); ++i) {
    band[i]->HitAndScore();
    // The pause follows the hits at index 3, 6, 9 and so on. It counts cells, not columns, so gaps
    // in the band shift it.
    if (i > 0 && i % kRollerWidth == 0) co_await WaitSeconds(kHitPause);
  }
  co_await PutToolAway();
}

std::vector<std::string> TornadoBooster::RequriedLocalizationKeys() const {
  std::vector<std::string> keys = IBooster::RequriedLocalizationKeys();
  keys.push_back(LocalizedKey("mixing"));
  return keys;
}

Routine TornadoBooster::Act() {
  // Chips travel only under gravity.
  BoosterAssistant::main->boosterMode = PlayingMode::Gravity;
  Vec2 sum{};
  for (const Ref<Slot>& cell : targets) sum += PlaceOf(cell);
  // The middle of the cells in play: for two at (0, 0) and (4, 2) it is (2, 1).
  ShowTool(sum / static_cast<float>(targets.size()));
  co_await WaitSeconds(kShuffleBeat);
  Audio::PlaySound("Sounds/SFX/Shuffle");
  SessionInfo::current->rule->Shuffle(false);
  // Waits a beat before the first check, giving the shuffled chips time to start falling. It ends
  // when the clip is over and no chip is falling.
  do {
    co_await WaitSeconds(kShuffleBeat);
  } while (anim->IsPlaying() || Contains<IChip>([](IChip& chip) { return chip.falling; }));
}

}  // namespace tilenook
