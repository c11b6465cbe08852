#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "rules/bomb_mix.h"
#include "rules/level_rule.h"

namespace tilenook {

// The rule of levels played by swapping two neighbours into a line of three or a square.
class MatchThreeSwapRule : public LevelRule {
 public:
  // The match through one cell.
  struct Solution {
    int Potential() const { return static_cast<int>(contents.size()); }

    std::vector<Ref<ISlotContent>> contents;  // the cell's own first
    ItemColor color = ItemColor::Unknown;
    int2 position;
    bool vertical = false;
    bool horizontal = false;
    bool square = false;
    std::string bomb;    // the power-up that it earns, if any
    Ref<Slot> bombSlot;  // where that and the score appear
  };

  // What a match needs to become a power-up.
  struct Combination {
    enum class Type { Horizontal, Vertical, Cross, Square, Lined, Any };

    bool Accepts(const Solution& solution) const;

    std::string bomb;
    Type type = Type::Any;
    int minCount = 4;
  };

  // A swap that achieves something. `to` is right of `from` or above it.
  struct Move {
    int2 from;
    int2 to;
    Solution solution;
    int potencial = 0;
  };

  static constexpr int kMixPotential = 1000;

  std::optional<Solution> MatchAnaliz(const Slot& slot) const;
  std::vector<Solution> FindSolutions() const;
  // Up to `most` of them; asking whether there is any stops at the first.
  std::vector<Move> FindMoves(size_t most = std::numeric_limits<size_t>::max()) const;
  void SwapByPlayer(Slot& slot, Side side);

  void Control(bool isBegan, bool isPress, bool isOverUI, Vec2 point) override;
  bool IsThereAnyMoves() override { return !FindMoves(1).empty(); }
  bool IsThereAnySolutions() override;
  ColorChoice ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& nears,
                              GenerationType type) override;

  // Template data. The first row of a table that fits counts.
  std::vector<Combination> combinations;
  std::vector<BombMix> bombMixes;
  bool squares = true;
  float swap_duration = 0.2f;
  float hint_delay = 10;  // no hints at 0

 protected:
  bool IsMoveUnderWay() const override { return swaping; }

 private:
  // match_three_swap_rule.cpp: the player's swap.
  Routine SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b);
  Routine FireMix(std::string mixName, Ref<Slot> a, Ref<Slot> b);
  Routine Glide(Ref<Slot> a, Ref<Slot> b);
  bool FireColorless(const Slot& a, const Slot& b);
  Routine SessionModes(PlayingMode current) override;
  Routine ShowHint();

  // swap_search.cpp: looking at the board.
  static bool CanSwap(const Slot* slot);
  static bool IsColorlessPowerUp(const IChip& chip);
  const BombMix* FindMix(const IChip& a, const IChip& b) const;
  std::optional<Solution> MatchColor(const Slot& slot, ItemColor color) const;
  Move AnalizSwap(Slot& from, Slot& to) const;

  // swap_matching.cpp: clearing the matches.
  Routine MatchSolutions(std::vector<Solution> solutions);
  void ChooseBomb(Solution& solution);
  Slot* GetCenteredSlot(const Solution& solution, bool plainOnly) const;
  void HitSolution(const Solution& solution);

  int matchTrick = 0;     // matches since the last wait
  bool mixTrick = false;  // a mix waits for its banner
  bool swaping = false;
  Vec2 startPoint;
  Ref<Slot> pressedSlot;
  std::vector<Ref<Slot>> lastSwaped;  // a new power-up prefers one of these cells
};

}  // namespace tilenook
