#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tilenook {

enum class GoalKind { Collection, HitCollection, SpongeBubble, DropCollect, Ingredients };

// A goal about one kind of content. It becomes the templates "<name>Goal" and "<name> (Target Counter)".
struct GoalRow {
  std::string name;
  GoalKind kind = GoalKind::Collection;
  std::string target;   // the content's template; by default `name`
  std::string picture;  // a sprite path; by default the sprite of the target's child "Icon"
  std::string effect = "CollectionEffect";  // flies each item to the counter; empty for none
  bool toDestroyAllTargets = false;
  std::function<int()> shownTotal;      // see CollectionGoal
  std::vector<std::string> dependency;  // the names of other rows: see SpongeBubbleGoal
};

// An obstacle adds one such call, and one line to assets/levels/legend.txt:
//   RegisterGoal({.name = "Crate"});
void RegisterGoal(GoalRow row);
// The colour goal and the stars goal.
void RegisterGoalTemplates();

}  // namespace tilenook
