#include "bot/move_rating.h"

#include "board/field/slot.h"
#include "board/session/session_info.h"
#include "content/obstacles/groups/united_obstacle.h"
#include "content/obstacles/producers/shooter.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "rules/goals/i_level_goal.h"
#include "rules/swap/match_three_swap_rule.h"
#include "rules/tap/match_click_rule.h"

namespace tilenook {
namespace {

using Cells = std::vector<Slot*>;

// A chip that a colour goal asks for is worth 1.
constexpr float kAnyChip = 0.1f;
constexpr float kAnyObstacle = 1.5f;  // it is in the way, even where no goal asks for it
constexpr float kGoalObstacle = 2;    // more, for one that a goal asks for
constexpr float kUnderDropItem = 2.5f;
constexpr float kFillsCollector = 1;
constexpr float kFeedsGoal = 2.5f;
constexpr float kUnhurt = 0.15f;      // the share for an obstacle that the match does not hurt
constexpr float kPerRowDown = 0.02f;  // a low move stirs up more of the board
constexpr int kObstacleAssess = 10;   // from here on a goal's assessment is about an obstacle

bool IsDropItem(const ISlotContent* content) {
  return content && (content->Is<IDropItem>() || (content->Is<IChip>() && content->Is<IGoalExclusive>()));
}

bool IsObstacle(const ISlotContent* content) {
  return content && !content->Is<IDefaultSlotContent>() && !content->Is<IBomb>() && !IsDropItem(content);
}

bool IsUnderDropItem(const Slot& slot) {
  for (int y = slot.position.y + 1; y <= SessionInfo::current->activeArea.Up(); ++y) {
    const Slot* above = Slot::HasSlot(slot.position.x, y);
    if (above && IsDropItem(above->chip.Get())) return true;
  }
  return false;
}

// How much a hit on it matters, against one on an ordinary obstacle.
float Urgency(const ISlotContent& content) {
  if (const auto* shooter = content.As<Shooter>()) return shooter->IsDisabled() ? 0 : kFeedsGoal;
  if (content.Is<INeedToFilled>()) return 0;
  const auto* member = content.As<UnitedObstacle>();
  if (!member) return 1;
  // A group goes with its most worn piece. A conveyor without its bolt has layers to spare.
  return static_cast<float>(std::max(1 + member->GetLayerCount() - member->layer, 0));
}

// Of one hit on a cell.
float Worth(const Slot& slot) {
  const ISlotContent* content = slot.GetCurrentContent();
  if (!content || IsDropItem(content)) return 0;

  float worth = slot.block || IsObstacle(content) ? kAnyObstacle : kAnyChip;
  for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) {
    const int assess = goal->IsComplete() ? 0 : goal->GetAssess(slot);
    if (assess >= kObstacleAssess) {
      worth += kGoalObstacle;
    } else if (assess > 0 && (goal->Is<IColorGoal>() || goal->Name() == "StarsGoal")) {
      worth += 1;
    }
  }
  for (const Ref<INeedToFilled>& collector : SessionInfo::current->rule->needToFilledChipList) {
    if (collector && collector->CanFill(*content)) worth += kFillsCollector;
  }
  return worth * Urgency(*content) + (IsUnderDropItem(slot) ? kUnderDropItem : 0);
}

float Worth(const Cells& cells) {
  float worth = 0;
  for (const Slot* slot : cells) worth += Worth(*slot);
  return worth;
}

template <typename Test>
float WorthWhere(Test isHit) {
  Cells cells;
  for (const Ref<Slot>& slot : Slot::allActive) {
    if (isHit(*slot)) cells.push_back(slot.Get());
  }
  return Worth(cells);
}

bool FeelsMatchOf(const ISlotContent& content, const IChip& matched) {
  const auto* obstacle = content.As<Obstacle>();
  return obstacle ? obstacle->IsHurtBy(matched) : !content.Is<INeedToFilled>();
}

// Of the obstacles that a match knocks from next door.
float NeighbourWorth(const Cells& cells) {
  std::vector<const ISlotContent*> knocked;
  float worth = 0;
  for (const Slot* slot : cells) {
    for (const Side side : Utils::straightSides) {
      Slot* near = slot->Near(side);
      const ISlotContent* content = near && !Contains(cells, near) ? near->GetCurrentContent() : nullptr;
      if (!IsObstacle(content) || Contains(knocked, content)) continue;
      if (content->Name() != "Cup") knocked.push_back(content);  // each chip takes a cup
      worth += Worth(*near) * (FeelsMatchOf(*content, *slot->chip) ? 1 : kUnhurt);
    }
  }
  return worth;
}

// How many cells a power-up clears, roughly.
float Reach(const std::string& powerUp) {
  if (ContainsText(powerUp, "Rocket")) return 8;
  return powerUp == "Bomb" ? 9 : 16;
}

float MeanWorth() {
  return WorthWhere([](const Slot&) { return true; }) / static_cast<float>(Slot::allActive.size());
}

float MatchWorth(const Cells& cells, const std::string& powerUp) {
  // A power-up costs another move to use, so it counts for less than it will clear.
  const float promise = powerUp.empty() ? 0 : 0.6f * Reach(powerUp) * MeanWorth();
  return Worth(cells) + NeighbourWorth(cells) + promise;
}

float BlastWorth(const IChip& powerUp, int2 at) {
  const std::string& name = powerUp.Name();
  if (ContainsText(name, "Horizontal"))
    return WorthWhere([at](const Slot& slot) { return slot.position.y == at.y; });
  if (ContainsText(name, "Vertical"))
    return WorthWhere([at](const Slot& slot) { return slot.position.x == at.x; });
  if (name == "Bomb")
    return WorthWhere([at](const Slot& slot) { return slot.position.EightSideDistanceTo(at) <= 1; });
  return Reach(name) * MeanWorth();
}

float MixWorth(const IChip& a, const IChip& b) {
  return 1.3f * (Reach(a.Name()) + Reach(b.Name())) * MeanWorth();
}

std::vector<BotMove> RateTaps(const MatchClickRule& rule) {
  std::vector<BotMove> moves;
  for (const Cells& group : MatchClickRule::FindMoves()) {
    const auto* made = rule.FindCombination(group);
    const Slot& lowest = *std::ranges::min(group, {}, [](const Slot* slot) { return slot->position.y; });
    moves.push_back({.cell = lowest.position, .worth = MatchWorth(group, made ? made->bomb : "")});
  }
  for (const Ref<Slot>& slot : Slot::allActive) {
    const std::vector<Ref<IChip>> chain = MatchClickRule::FindChain(*slot);
    if (chain.empty()) continue;
    const float alone = BlastWorth(*chain[0], slot->position);
    moves.push_back({.cell = slot->position,
                     .worth = chain.size() == 1 ? alone : alone / 2 + MixWorth(*chain[0], *chain[1])});
  }
  return moves;
}

float SwapWorth(const MatchThreeSwapRule& rule, const MatchThreeSwapRule::Move& move) {
  const IChip& from = *Slot::HasSlot(move.from)->chip;
  const IChip& to = *Slot::HasSlot(move.to)->chip;
  if (from.Is<IBomb>() && to.Is<IBomb>()) return MixWorth(from, to);
  if (!ItemColorUtils::IsPhysicalColor(move.solution.color)) {
    return from.Is<IBomb>() ? BlastWorth(from, move.to) : BlastWorth(to, move.from);
  }

  Cells cells;
  float blasts = 0;
  for (const Ref<ISlotContent>& content : move.solution.contents) {
    cells.push_back(content->slot.Get());
    if (content->Is<IBomb>()) blasts += BlastWorth(*content.As<IChip>(), content->slot->position);
  }
  const auto made =
      std::ranges::find_if(rule.combinations, [&](auto& row) { return row.Accepts(move.solution); });
  return blasts + MatchWorth(cells, made == rule.combinations.end() ? "" : made->bomb);
}

std::vector<BotMove> RateSwaps(const MatchThreeSwapRule& rule) {
  std::vector<BotMove> moves;
  for (const auto& move : rule.FindMoves()) moves.push_back({move.from, move.to, SwapWorth(rule, move)});
  return moves;
}

}  // namespace

std::vector<BotMove> RateMoves() {
  const LevelRule& rule = *SessionInfo::current->rule;
  const auto* tapRule = rule.As<MatchClickRule>();
  std::vector<BotMove> moves =
      tapRule ? RateTaps(*tapRule) : RateSwaps(dynamic_cast<const MatchThreeSwapRule&>(rule));
  for (BotMove& move : moves) move.worth -= kPerRowDown * static_cast<float>(move.cell.y);
  return moves;
}

}  // namespace tilenook
