/*
 * Gives the board tests their smallest playable pieces and a fixture that plays levels written
 * with them. The BoardTest constructor sets up two halves that must agree: a legend that maps
 * symbols such as XB to a class name, and a callback that registers a builder under that same
 * name. Poke puts the rule and goal lines before a test's level text and plays it. The flags of
 * PokeRule and FlagGoal are static, so a changed value holds for later levels until it is set
 * back.
 */
#pragma once

#include "board/kit/content.h"
#include "board/scene/control_assistant.h"
#include "board/session/project.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"
#include "support/game/level_test.h"

// The simplest rule, goal and contents there can be, to test the board apart from the game's own.
namespace tilenook::probes {

// A tap spends a move to hit that one cell.
struct PokeRule : LevelRule {
  static inline bool hasMoves = true;

  PokeRule() { sign = "rule_tap"; }

  void Control(bool isBegan, bool /*isPress*/, bool /*isOverUI*/, Vec2 point) override {
    Slot* slot = isBegan && GetMode() == PlayingMode::Wait ? ControlAssistant::SlotAt(point) : nullptr;
    if (!slot) return;
    // The date goes up before the hit, because a chip whose birthDate equals matchDate is still
    // too new to be damaged by a match.
    ++matchDate;
    SessionInfo::current->BurnMove();
    slot->Hit(HitReason::Unknown);
    // Leaving Wait makes Control ignore further taps until the board is waiting again.
    SetMode(PlayingMode::Matching);
  }
  bool IsThereAnyMoves() override { return hasMoves; }
  bool IsThereAnySolutions() override { return false; }
  ColorChoice ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& /*nears*/,
                              GenerationType /*type*/) override {
    return colors;
  }
};

struct FlagGoal : ILevelGoal {
  static inline bool reached = false;

  bool IsComplete() const override { return reached; }
  int GetCurrentTargetLeft() const override { return 1; }
  int GetAssess(const Slot& /*slot*/) const override { return 0; }
  Counters GetCurrentCounters(SessionInfo& /*session*/) override { return {}; }
  Counters GetPreviewCounters(const LevelDesign&, const LevelGoalInfo&, PreviewType) override { return {}; }
  void ShowValue(TargetCounter& /*counter*/) override {}
};

struct Pebble : IChip, IDestroyable {
  Routine Destroying() override { co_return; }
  int DestroyReward() const override { return 3; }
};

// The layer reaches a box only through OnSetupByContentInfo. Deserialize fills the SlotContent and
// not the box, so a restored level is set up like a new one. The vector shown keeps the announced
// layers in order.
struct Box : Pebble, ILayered, INeedToBeSetup, IAntiGravity {
  int GetLayerCount() const override { return 3; }
  void OnChangeLayer(int newLayer) override { shown.push_back(newLayer); }
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override { layer = info["layer"].Int(); }
  void Serialize(XmlWriter::Element element) const override { element.Set("layer", layer); }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    info["layer"].SetInt(element.Int("layer"));
  }

  std::vector<int> shown;
};

struct Boulder : IChip, IMultiSlot {
  bool CanChangeLayer() const override { return false; }
  bool CountAsASlot() const override { return false; }
};

struct Seed : Pebble, IGeneratedWithProbability, IGeneratedWithCondition {
  // With two seeds alive no third is generated; once one dies the condition holds again.
  bool GenerationCondition() const override { return Count<Seed>() < 2; }
};

struct Lid : IBlock, IDestroyable {
  Routine Destroying() override { co_return; }
  int DestroyReward() const override { return 1; }
};

struct Veil : Lid, IPassableBlock, ISlotRendererBlocker {};

struct Jar : IChip, INeedToFilled, INeedToBeSetup, IAntiGravity {
  bool CanFill(const ISlotContent& /*content*/) const override { return fill < 1; }
  Routine Fill(Ref<ISlotContent> content) override {
    // Counted before the wait, so CanFill refuses a second chip during these 0.2 seconds. The
    // collected chip stays alive until the wait ends.
    ++fill;
    co_await WaitSeconds(0.2f);
    content->Kill();
  }
  int CurrentFill() const override { return fill; }
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override {
    priority = info["priority"].Int();
  }

  int fill = 0;
};

template <typename T>
Template Of(std::string name) {
  return {std::move(name), [](Node& node) { node.Add<T>(); }};
}

class BoardTest : public LevelTest {
 protected:
  BoardTest() {
    // A number after a symbol sets its parameter: XB3 is a box with three layers, XJ5 a jar with
    // priority 5, and a bare XB has one layer.
    extraLegend = R"(
        rule  poke PokeRule
        goal  flag FlagGoal
        chip  XP Pebble
        chip  XB Box layer=1..3
        chip  XO Boulder square
        chip  XS Seed generated
        chip  XJ Jar priority=0..9
        block XL Lid
        block XV Veil)";
    options.configure = [] {
      Content::Register({Of<PokeRule>("PokeRule"), Of<FlagGoal>("FlagGoal"), Of<Pebble>("Pebble"),
                         Of<Box>("Box"), Of<Boulder>("Boulder"), Of<Seed>("Seed"), Of<Jar>("Jar"),
                         Of<Lid>("Lid"), Of<Veil>("Veil")});
    };
  }

  // Apart from Poke so that a test can compile the text without playing it.
  static std::string WithProbes(const std::string& source) { return "rule poke\ngoal flag\n" + source; }
  void Poke(const std::string& source) { Play(WithProbes(source)); }
};

}  // namespace tilenook::probes
