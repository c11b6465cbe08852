#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/complete_bonus.h"

namespace tilenook {

class Slot;

// Turns the spare moves into power-ups, a few at a time, and sets off every power-up on the board.
class BombsBonus final : public CompleteBonus {
 public:
  static constexpr const char* kCoinTemplate = "Effects/Coin Particle";

  Routine Logic() override;
  bool IsComplete() const override;

  int bombsCount = 8;                  // the most in one round
  std::vector<std::string> bombTypes;  // template names
  std::string nodeEffect;              // carries each from the moves counter; empty for none

 private:
  void OnDestroy() override;
  std::vector<Ref<Slot>> ChooseTargets() const;
  void Launch(const Ref<Slot>& target);
  Routine CollapseAllPowerups();
  void SendCoin(Vec2 from);
  Routine TweenGO(Ref<Node> coin, Vec2 destination);

  std::vector<Ref<Node>> coinParticles;
  int count = 0;  // coins that have arrived
  int inFlight = 0;
  bool foundNoRoom = false;         // the last round could spend no move
  std::optional<double> startedAt;  // the game time of the first round
};

}  // namespace tilenook
