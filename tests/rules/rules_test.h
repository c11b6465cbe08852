#pragma once

#include "board/kit/content.h"
#include "content/chips/simple_chip.h"
#include "rules/goals/goal_templates.h"
#include "support/game/level_test.h"

namespace tilenook {

// A level test with a few bare contents that have just the trait a rule looks for.
class RulesTest : public LevelTest {
 protected:
  RulesTest() {
    extraLegend = R"(
      block LID   TestLid
      block VEIL  TestVeil
      chip  POST  TestPost color
      chip  SLAB  TestSlab color square
      chip  DUD   TestDud
      goal  bombs TestBombsGoal count=1..99
    )";
    options.configure = [] {
      Content::Register({Bare<Lid>("TestLid"), Bare<Veil>("TestVeil"), Bare<Post>("TestPost"),
                         Bare<Slab>("TestSlab"), Bare<Dud>("TestDud")});
      RegisterGoal({.name = "TestBombs", .target = "Bomb", .picture = "AllScene/icons/bomb"});
    };
  }

  // Starts a level from its settings and the rows of its grid, separated by "/".
  void PlayRows(const std::string& settings, std::string rows) {
    std::ranges::replace(rows, '/', '\n');
    Play(settings + "\ngrid\n" + rows);
  }

 private:
  class Lid : public IBlock {};
  class Veil : public IBlock, public IClickableBlock {};
  class Post : public SimpleChip, public IAntiGravity {};
  class Slab : public Colored<IChip>, public IMultiSlot {
    bool CanChangeLayer() const override { return false; }
    bool CountAsASlot() const override { return true; }
  };
  class Dud : public IChip, public IBomb {
    Routine Destroying() override { co_return; }
    int DestroyReward() const override { return 0; }
    bool CanDestroy() const override { return false; }
    void Explode() override { slot->HitAndScore(); }
  };

  template <typename T>
  static Template Bare(std::string name) {
    return {std::move(name), [](Node& node) { node.Add<T>(); }};
  }
};

}  // namespace tilenook
