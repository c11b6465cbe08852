#pragma once

#include "board/field/i_chip.h"

namespace tilenook {

// A chip that goes off when it is hit. The board holds still until its `Destroying` has ended.
class PowerUp : public IChip, public IBomb {
 public:
  void Initialize() override;
  void OnLand() override;
  void OnUnpress() override;
  void Explode() override;
  int DestroyReward() const override { return 3; }

 protected:
  static void CountFiring();
  [[nodiscard]] Wait WaitWhileVanishing() const;
};

// Marks the colourless power-ups, which are made for the tap rule.
struct TapRuleExclusive : ILevelRuleExclusive {
  bool IsCompatibleWith(const LevelRule* rule) const override;
};

}  // namespace tilenook
