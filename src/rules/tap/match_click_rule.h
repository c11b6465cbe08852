#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/bomb_mix.h"
#include "rules/level_rule.h"

namespace tilenook {

// The rule of levels played by tapping: a tap clears a group of two or more chips, a large group leaves a
// power-up behind, and power-ups that touch go off together.
class MatchClickRule : public LevelRule {
 public:
  using Group = std::vector<Slot*>;

  // What a group needs to become a power-up. Spans count the steps between its outermost cells.
  struct Combination {
    bool IsSuitable(const Group& group) const;

    std::string bomb;
    int minCount = 4;
    int minVCount = 1;
    int minHCount = 1;
    std::string helper;  // the marker of such groups, in any one colour
    bool vert = false;   // where the two spans differ: upright groups count, not lying ones
    bool randomBetween = false;
    std::string bombToRandom;  // made in place of `bomb` unless the marker points right
  };

  // The group of matching chips around a cell; empty when the cell has nothing coloured.
  static Group Matcher(Slot& first);
  // Every group of two or more.
  static std::vector<Group> FindMoves();
  // The power-up of a cell, then all that touch it, directly or through each other.
  static std::vector<Ref<IChip>> FindChain(Slot& first);
  const Combination* FindCombination(const Group& group) const;

  void Control(bool isBegan, bool isPress, bool isOverUI, Vec2 point) override;
  bool IsThereAnyMoves() override;
  bool IsThereAnySolutions() override { return false; }
  ColorChoice ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& nears,
                              GenerationType type) override;

  // Template data. The first row that fits counts.
  std::vector<Combination> combinations;
  std::vector<BombMix> bombMixes;

 private:
  // match_click_rule.cpp: the board between taps.
  Routine SessionModes(PlayingMode current) override;
  Routine FinishMatching();
  void AnnounceMix();
  void ShowHelpers() const;
  static void HideHelpers();
  bool DestroyNeedToFilledChip();

  // match_click_rule_taps.cpp: what a tap does.
  Routine Match(Ref<Slot> slot);
  Routine ClearGroup(Ref<Slot> tapped);
  Routine PullIn(std::vector<Ref<IChip>> chips, Vec2 target);
  Routine FirePowerUp(Ref<Slot> tapped);
  Routine FireMix(BombMix* entry, Pair<Ref<IChip>> pair, std::vector<Ref<IChip>> chain);
  Routine TweenInChip(Ref<IChip> chained, Vec2 target);
  void BeginMatch();

  bool matching = false;                       // a tap is being resolved
  bool hasGaps = false;                        // a tap has taken chips that gravity has not yet replaced
  std::optional<Pair<std::string>> mixedBomb;  // waits for its banner
};

}  // namespace tilenook
