/*
 * Finds what a tap can set off and guides the board after it. Matcher gathers the joined cells
 * around a tap by flooding, FindChain gathers touching power-ups, and FindCombination picks the
 * table row that a group earns. In PlayingMode::Matching the rule waits until the board is quiet,
 * marks the groups that would earn a power-up and destroys collectors that are full. Which mode it
 * yields next depends on gaps, running work and those collectors.
 */
#include "rules/tap/match_click_rule.h"

#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/kit/utils.h"
#include "engine/core/strings.h"
#include "rules/near_colors.h"
#include "rules/score/feedback.h"

namespace tilenook {
namespace {

// Null for a missing or inactive cell, an empty one, or a content of another kind, so one test
// covers all of these.
template <typename T>
T* CurrentAs(const Slot* slot) {
  ISlotContent* content = slot && slot->isActiveSlot ? slot->GetCurrentContent() : nullptr;
  return content ? content->As<T>() : nullptr;
}

bool Joins(const Slot& slot, const Slot* near) {
  const auto* matchable = CurrentAs<IMatchable>(&slot);
  // The neighbour may be missing, in which case CanMatch receives null. Flood dereferences `near`
  // after a true answer, so CanMatch has to refuse null.
  return matchable && matchable->CanMatch(CurrentAs<ISlotContent>(near));
}

// Each cell is compared with the one it was reached from, so a universal chip bridges two colours.
void Flood(Slot& slot, MatchClickRule::Group& group) {
  group.push_back(&slot);
  for (const Side side : Utils::straightSides) {
    Slot* near = slot.Near(side);
    // The group doubles as the list of visited cells; without that test two neighbours would call
    // each other forever.
    if (Joins(slot, near) && !Contains(group, near)) Flood(*near, group);
  }
}

void ShowHelper(ISlotContent& chip, std::string_view marker, Direction direction) {
  for (SpriteHelper* helper : chip.GetNode().GetAllInChildren<SpriteHelper>()) {
    helper->SetTexture(chip, marker, direction);
  }
}

}  // namespace

bool MatchClickRule::Combination::IsSuitable(const Group& group) const {
  // The test for an empty group must come first, as minmax needs at least one element.
  if (group.empty() || tilenook::Count(group) < minCount) return false;
  const auto [left, right] =
      std::ranges::minmax(group, {}, [](const Slot* slot) { return slot->position.x; });
  const auto [bottom, top] =
      std::ranges::minmax(group, {}, [](const Slot* slot) { return slot->position.y; });
  // These are distances and not numbers of cells: three cells side by side give 2.
  const int horizontal = right->position.x - left->position.x;
  const int vertical = top->position.y - bottom->position.y;
  if (vertical < minVCount || horizontal < minHCount) return false;
  // With equal minimums the direction does not matter. Otherwise vert must agree with the longer
  // side, and a tie counts as vertical: a group that spans 2 across and 1 up fits a row with vert
  // false.
  return minVCount == minHCount || vert == (vertical >= horizontal);
}

MatchClickRule::Group MatchClickRule::Matcher(Slot& first) {
  Group group;
  if (CurrentAs<IColored>(&first)) Flood(first, group);
  return group;
}

std::vector<MatchClickRule::Group> MatchClickRule::FindMoves() {
  std::vector<Group> groups;
  Group seen;
  for (const Ref<Slot>& slot : Slot::allActive) {
    if (tilenook::Contains(seen, slot.Get())) continue;
    Group group = Matcher(*slot);
    // Groups of one are noted as seen too, although they are not moves.
    seen.insert(seen.end(), group.begin(), group.end());
    if (group.size() > 1) groups.push_back(std::move(group));
  }
  return groups;
}

std::vector<Ref<IChip>> MatchClickRule::FindChain(Slot& first) {
  std::vector<Ref<IChip>> chain;
  const auto link = [&chain](const Slot* slot) {
    IChip* chip = CurrentAs<IChip>(slot);
    if (chip && chip->Is<IBomb>() && !tilenook::Contains(chain, chip)) chain.emplace_back(chip);
  };
  link(&first);
  // The chain is both the result and the queue, so power-ups come out by their distance from the
  // first. The loop goes by index because link appends to the vector, which may move its elements.
  // If the first cell holds no power-up, the chain stays empty.
  for (size_t next = 0; next < chain.size(); ++next) {
    for (const Side side : Utils::straightSides) link(chain[next]->slot->Near(side));
  }
  return chain;
}

const MatchClickRule::Combination* MatchClickRule::FindCombination(const Group& group) const {
  // The first suitable row wins, so a demanding row has to stand before a looser one that would
  // also accept its groups.
  const auto found =
      std::ranges::find_if(combinations, [&](const auto& row) { return row.IsSuitable(group); });
  return found == combinations.end() ? nullptr : &*found;
}

bool MatchClickRule::IsThereAnyMoves() {
  return std::ranges::any_of(Slot::allActive, [](const Ref<Slot>& slot) {
    // A caged or buried power-up is not the current content, and cannot be tapped.
    return CurrentAs<IBomb>(slot.Get()) || std::ranges::any_of(Utils::straightSides, [&](Side side) {
             return Joins(*slot, slot->Near(side));
           });
  });
}

LevelRule::ColorChoice MatchClickRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                                       const NearColors& nears, GenerationType type) {
  if (type == GenerationType::AllUnkonwn) return ColorsUnlike(colors, nears);
  if (type == GenerationType::EvenFinal) return std::nullopt;

  std::vector<ItemColor> choices = colors;
  for (const auto& [side, color] : nears) {
    // Neighbours' colours serve only when no colours are given, each once: red, red and blue leave
    // red and blue to choose from.
    if (colors.empty() && !tilenook::Contains(choices, color)) choices.push_back(color);
  }
  if (choices.empty()) return std::nullopt;
  return std::vector{Utils::GetRandom(choices)};
}

Routine MatchClickRule::SessionModes(PlayingMode current) {
  if (current == PlayingMode::Matching) co_await FinishMatching();
  if (current == PlayingMode::Gravity) {
    co_await NextFrame();
    AnnounceMix();
  }
}

Routine MatchClickRule::FinishMatching() {
  const auto isBusy = [this] { return matching || ISlotContent::gravityLockers.Any(); };
  // The exchange stands first so that hasGaps is cleared even when the board is busy as well.
  // Either reason calls for PlayingMode::Gravity once the work has ended, and the markers go
  // first, as the groups may change.
  if (std::exchange(hasGaps, false) || isBusy()) {
    HideHelpers();
    co_await WaitWhile(isBusy);
    co_yield PlayingMode::Gravity;
  }
  ShowHelpers();

  const bool wasFull = DestroyNeedToFilledChip();
  // A collector that is being destroyed calls for PlayingMode::Matching. Failing that, one that
  // was full leads to Gravity, and none to Reaction.
  for (const Ref<INeedToFilled>& collector : needToFilledChipList) {
    if (collector.As<ISlotContent>()->destroying) co_yield PlayingMode::Matching;
  }
  co_yield wasFull ? PlayingMode::Gravity : PlayingMode::Reaction;
}

void MatchClickRule::AnnounceMix() {
  if (!mixedBomb) return;
  // Emptying mixedBomb as it is read makes each mix heard once. The battery is tested first, so it
  // decides whatever its partner is; "Bomb" with any other remaining name gives "RocketMix".
  const auto [a, b] = *std::exchange(mixedBomb, std::nullopt);
  if (a == "BatteryBomb" || b == "BatteryBomb") return Feedback::Play("BatteryMix");
  Feedback::Play(a == "Bomb" && b == "Bomb" ? "BombMix" : "RocketMix");
}

void MatchClickRule::ShowHelpers() const {
  HideHelpers();
  for (const Group& group : FindMoves()) {
    const Combination* combination = FindCombination(group);
    if (!combination || combination->helper.empty()) continue;
    // The direction is drawn once for a group, so that its chips all show the same one.
    Direction direction = Direction::Bottom;
    if (ContainsText(combination->helper, "rocket")) {
      direction = Random::Game().Range(0, 2) == 0 ? Direction::Top : Direction::Right;
    }
    for (const Slot* slot : group) ShowHelper(*slot->GetCurrentContent(), combination->helper, direction);
  }
}

void MatchClickRule::HideHelpers() {
  // An empty marker goes to the helpers of all chips, as those marked earlier may no longer belong
  // to a group.
  for (const Ref<IChip>& chip : GetAll<IChip>()) ShowHelper(*chip, {}, Direction::Bottom);
}

// True when a collector was full.
bool MatchClickRule::DestroyNeedToFilledChip() {
  std::erase(needToFilledChipList, nullptr);
  bool wasFull = false;
  // The loop runs over a copy, so that the list may change while a collector starts to be
  // destroyed.
  for (const Ref<INeedToFilled>& collector : std::vector(needToFilledChipList)) {
    if (collector->CurrentFill() != collector->maxFill) continue;
    collector.As<ISlotContent>()->StartDestroying();
    wasFull = true;
  }
  return wasFull;
}

}  // namespace tilenook
