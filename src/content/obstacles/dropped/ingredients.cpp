/*
 * Runs the ingredients goal: ingredients are generated under conditions, brought to holder cells
 * and taken off there. IngredientReaction hits whatever ingredient rests on a holder and asks for
 * gravity and another pass as long as it took something. The shared lastDestroyDate links the two
 * sides, as a collection holds back new ingredients until matchDate moves on or the next pass
 * clears it.
 */
#include "board/kit/content.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "content/reaction.h"
#include "engine/core/random.h"
#include "rules/goals/ingredients_goal.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr float kDeclinedShare = 0.4f;  // of the generators' offers
constexpr float kWaveSeconds = 1;

struct ForIngredientsGoal : IGoalExclusive {
  bool IsCompatibleWithGoal(const ILevelGoal* goal) const override {
    return goal && goal->Is<IngredientsGoal>();
  }
};

// Marks a cell that ingredients are to be brought to.
class IngredientHolder final : public ISlotModifier, public ForIngredientsGoal {};

// Can be hit only in a holder's cell.
class IngredientChip final : public ToughObstacle, public IGeneratedWithCondition, public ForIngredientsGoal {
 public:
  // The matchDate of the latest collection, or 0 if there is none to wait for.
  static inline int lastDestroyDate = 0;

  // The 0 tells the caller that the hit did nothing, and React relies on it to skip an ingredient.
  int Hit(HitReason reason) override {
    return slot && slot->GetModifier<IngredientHolder>() ? ToughObstacle::Hit(reason) : 0;
  }

  // Stops once the goal is met or activeCount ingredients are on the board. After a collection at
  // matchDate 7, offers are refused until it reaches 8. The random draw comes last, so it is made
  // only when all else allows an ingredient, and about 6 in 10 such offers pass.
  bool GenerationCondition() const override {
    const SessionInfo& level = *SessionInfo::current;
    return level.IsLevelGoal<IngredientsGoal>() && !level.IsCompleteTarget<IngredientsGoal>() &&
           Count<IngredientChip>() < IngredientsGoal::activeCount &&
           lastDestroyDate < level.rule->matchDate && Random::Game().Value() > kDeclinedShare;
  }

 private:
  void Shatter() override {
    lastDestroyDate = SessionInfo::current->rule->matchDate;
    ToughObstacle::Shatter();
  }
};

// Takes the ingredients off their holders, wave after wave, before any other reaction.
class IngredientReaction final : public Reaction {
 public:
  // The date is static and would otherwise carry over from the last level, where matchDate may
  // have been higher.
  IngredientReaction() { IngredientChip::lastDestroyDate = 0; }

  int GetPriority() const override { return -100; }
  ReactionType GetReactionType() const override { return ReactionType::Match; }

  Routine React() override {
    // Cleared before the hits, since Shatter stamps the date again for each ingredient taken in
    // this pass.
    IngredientChip::lastDestroyDate = 0;
    // One that refuses the hit, as in an inactive cell, must not bring the reaction back.
    bool tookAny = false;
    for (const Ref<IngredientHolder>& holder : ILiveContent::GetAll<IngredientHolder>()) {
      auto* ingredient = holder->slot->chip.As<IngredientChip>();
      if (!ingredient || ingredient->Hit(HitReason::Reaction) == 0) continue;
      holder->Perform("Collect");
      tookAny = true;
    }
    // Ending without a yield asks for no gravity and no repeat, which is what finishes the waves.
    if (!tookAny) co_return;
    co_yield ReactionResult::GravityAndRepeate;
    co_await WaitSeconds(kWaveSeconds);
  }
};

void BuildIngredient(Node& node) {
  ObstacleKit::AddPlain<IngredientChip>(node, {"ingredient", "Sounds/SFX/ingredient_collect"},
                                        {Debris::Glitter()});
}

void BuildHolder(Node& node) { ObstacleKit::AddExitMark(node.Add<IngredientHolder>(), "ingredient_holder"); }

}  // namespace

void RegisterIngredients() {
  ObstacleKit::Register({"Ingredient", BuildIngredient}, {.kind = GoalKind::Ingredients});
  Content::Register({{"IngredientHolder", BuildHolder}});
  Reaction::Register<IngredientReaction>("IngredientReaction");
}

}  // namespace tilenook
