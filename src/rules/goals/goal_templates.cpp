/*
 * Registers the builders from which goals and their counters are made. RegisterGoal turns a row
 * into a pair of templates, while RegisterGoalTemplates adds the stars and colour goals, which
 * need no row. A goal refers to its counter by name only, so both sides of a pair take that name
 * from CounterName. The builders run when a template is built, not at registration.
 */
#include "rules/goals/goal_templates.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/kit/content.h"
#include "content/content_kit.h"
#include "content/effects/set_sprite_color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "rules/goals/color_collection_goal.h"
#include "rules/goals/counting_goals.h"
#include "rules/goals/ingredients_goal.h"
#include "rules/goals/stars_goal.h"
#include "rules/goals/target_counter.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// "Grass" gives "Grass (Target Counter)". The goal and the registration must agree on this text,
// or the goal's counter will not be found.
std::string CounterName(const std::string& name) { return name + " (Target Counter)"; }

template <typename Counter>
Image& BuildCounter(Node& node, SpriteRef picture) {
  // Static within a template function, so each Counter type has its own clips with its own
  // kBounceHeight. The clips address "Icon", "Count" and "Tick" by name, so the children added
  // below must keep those names.
  static const std::vector clips{
      Clip("Change")
          .Scale("Icon", {{0, 1}, {0.06f, 1.22f, Ease::OutQuad}, {0.26f, 1, Ease::OutBack}})
          .Scale("Count", {{0, 1}, {0.06f, Counter::kBounceHeight, Ease::OutQuad}, {0.2f, 1}}),
      Clip("Complete")
          .Active("Tick", {{0, true}})
          .Scale("Tick", {{0, 0}, {0.2f, 1.4f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}})
          .Scale("Icon", {{0, 1}, {0.12f, 1.3f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}})};

  node.GetRect().SetSize(TargetCounter::kSize);
  Image& icon = Kit::AddPicture(node, "Icon", {{-68, 0}, {112, 112}}, "");
  icon.sprite = std::move(picture);
  auto& number = Kit::AddGroup(node, "Count", {{64, 2}, {132, 96}}).Add<Text>("", 68);
  number.minFontSize = 36;
  number.wrap = false;
  // Starts hidden, and the "Complete" clip switches it on at time 0.
  Kit::AddIcon(node, "Tick", {{64, 0}, {96, 96}}, "tick").GetNode().SetActive(false);

  auto& counter = node.Add<Counter>();
  counter.counter = number;
  counter.nodeTarget = icon.GetNode();
  node.Add<ContentAnimator>(clips);
  // The key is the name of the clip above, so the two must be renamed together.
  node.Add<ContentSound>(ContentSound::Map{{"Complete", "Sounds/SFX/goal_complete"}});
  return icon;
}

void BuildColorCounter(Node& node) {
  // No picture is given here, because SetSpriteColor holds a set of sprites by colour.
  Image& icon = BuildCounter<TargetCounterColor>(node, nullptr);
  icon.GetNode().Add<SetSpriteColor>(ContentKit::ColorSprites("M3/chips/{}_tile"));
}

SpriteRef PictureOf(const GoalRow& row) {
  if (!row.picture.empty()) return Resources::LoadSprite(row.picture);
  // Without a picture of its own, the counter borrows the one on the target's "Icon" child. This
  // happens when the counter is built, so the target's template must be registered by then, and
  // must have that child.
  return Content::GetPrefab(row.target)->Child("Icon").Require<SpriteRenderer>().sprite;
}

template <typename Goal>
Goal& AddGoal(Node& node, const std::string& name, const std::string& effect) {
  auto& goal = node.Add<Goal>();
  goal.counter = CounterName(name);
  goal.collectionEffect = effect;
  return goal;
}

template <typename Goal>
Goal& AddCounting(Node& node, const GoalRow& row) {
  auto& goal = AddGoal<Goal>(node, row.name, row.effect);
  goal.target = row.target;
  goal.toDestroyAllTargets = row.toDestroyAllTargets;
  return goal;
}

void BuildGoal(Node& node, const GoalRow& row) {
  switch (row.kind) {
    // shownTotal is passed on for this kind alone, as CollectionGoal is the one that declares it.
    case GoalKind::Collection: AddCounting<CollectionGoal>(node, row).shownTotal = row.shownTotal; break;
    case GoalKind::HitCollection: AddCounting<HitCollectionGoal>(node, row); break;
    case GoalKind::SpongeBubble:
      AddCounting<SpongeBubbleGoal>(node, row).dependencyNames = row.dependency;
      break;
    case GoalKind::DropCollect: AddCounting<DropCollectGoal>(node, row); break;
    case GoalKind::Ingredients:
      // Takes only the target from the row: toDestroyAllTargets has no effect on this kind.
      AddGoal<IngredientsGoal>(node, row.name, row.effect).target = row.target;
      break;
  }
}

}  // namespace

void RegisterGoal(GoalRow row) {
  // Must come before the lambdas, which copy the row. A row named "Grass" without a target then
  // counts the template "Grass", and is registered as "GrassGoal".
  if (row.target.empty()) row.target = row.name;
  Content::Register({
      {row.name + "Goal", [row](Node& node) { BuildGoal(node, row); }},
      {CounterName(row.name), [row](Node& node) { BuildCounter<TargetCounter>(node, PictureOf(row)); }},
  });
}

void RegisterGoalTemplates() {
  Content::Register({
      {"StarsGoal", [](Node& node) { AddGoal<StarsGoal>(node, "Stars", ""); }},
      {CounterName("Stars"),
       [](Node& node) { BuildCounter<TargetCounter>(node, Kit::WindowSprite("star_active")); }},
      {"ColorCollectionGoal",
       [](Node& node) { AddGoal<ColorCollectionGoal>(node, "Color", "CollectionEffect"); }},
      {CounterName("Color"), BuildColorCounter},
  });
}

}  // namespace tilenook
