#pragma once

#include <vector>

#include "board/session/session_info.h"
#include "content/chips/simple_chip.h"
#include "content/effects/debris.h"
#include "content/obstacles/base/neighbours.h"

namespace tilenook {

// A content that breaks at its first hit. A plain chip that is matched beside it is such a hit.
template <typename Base>
class Breakable : public Base, public IDestroyable {
 public:
  void Initialize() override {
    Base::Initialize();
    ListenToMatchesBeside(*this, [this](ISlotContent& matched, Slot& touched) {
      if (IsHurtBy(matched)) OnMatchBeside(matched, touched);
    });
  }

  // The board removes it after this first step, so its end shows through its debris.
  Routine Destroying() override {
    Shatter();
    co_return;
  }
  int DestroyReward() const override { return 1; }
  virtual bool IsHurtBy(const ISlotContent& matched) const { return matched.Is<SimpleChip>(); }

  std::vector<Debris> debris;

 protected:
  virtual void OnMatchBeside(ISlotContent& /*matched*/, Slot& touched) { touched.HitAndScore(); }
  virtual void Shatter() {
    this->Perform("Destroying");
    Scatter(debris, *this);
  }
};

using Obstacle = Breakable<IChip>;
using BlockObstacle = Breakable<IBlock>;

// Only a plain chip of exactly its own colour hurts it.
class ColorObstacle : public Colored<Obstacle> {
 protected:
  bool IsHurtBy(const ISlotContent& matched) const override {
    return matched.Is<SimpleChip>() && matched.GetColor() == color;
  }
};

// Takes no notice of matches: only a direct hit breaks it.
class ToughObstacle : public Obstacle {
 protected:
  bool IsHurtBy(const ISlotContent& /*matched*/) const override { return false; }
};

// Lets generators make a `Kind` while the board has fewer than its goal still asks for.
template <typename Kind>
struct GeneratedForGoal : IGeneratedWithProbability, IGeneratedWithCondition {
  bool GenerationCondition() const override {
    return ILiveContent::Count<Kind>() < SessionInfo::current->ChipCompleteTargetLeft<Kind>();
  }
};

}  // namespace tilenook
