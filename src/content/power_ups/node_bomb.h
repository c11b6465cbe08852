#pragma once

#include <string>
#include <vector>

#include "content/colored.h"
#include "content/power_ups/power_up.h"

namespace tilenook {

class StrikeEffect;

// The battery: it strikes every cell of one colour. With another power-up it first turns the plain chips
// among them into copies of that; with another battery it strikes everything.
class NodeBomb : public PowerUp, public IMixable {
 public:
  Routine Destroying() override;
  int DestroyReward() const override { return 5; }
  int GetMixingLogicPriority() const override { return mixingPriority; }
  // Only its first step reads the two chips, which a combination removes as it begins.
  Routine Mixing(Ref<IChip> partner) override { return Discharge(*this, partner); }

  int mixingPriority = 0;
  std::string rocketEffect;  // the StrikeEffect template that is sent to each cell
  ItemColor targetColor = ItemColor::Unknown;

 protected:
  // For a battery that has no other battery as its partner.
  virtual bool IsTarget(const Slot& cell) const;

 private:
  static Routine Discharge(Ref<NodeBomb> bomb, Ref<IChip> partner);
  static Routine EmitBomb(Ref<Slot> cell, const IChip* prefab, ItemColor color);

  void Charge(const IChip* partner);
  std::vector<Ref<Slot>> GetTargets(const IChip* partner) const;
  StrikeEffect& SendFlight(Slot& cell, const IChip* partner) const;
  void Launch(IEffect& effect) const;
};

// A battery that always strikes its own colour.
class ColoredNodeBomb : public Colored<NodeBomb> {};

// The same, but it strikes nothing except plain chips.
class NodeGrayBomb final : public ColoredNodeBomb {
 private:
  bool IsTarget(const Slot& cell) const override;
};

}  // namespace tilenook
