#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace tilenook {

enum class ReactionType {
  Move = 1,   // runs only when a move was spent
  Match = 2,  // runs once the matches have settled
};

enum class ReactionResult {
  Gravity,            // done; let the chips fall first
  GravityAndRepeate,  // let the chips fall, then run this reaction again
  Complete,           // done; the next reaction may follow at once
};

// What one kind of content does between moves. An instance lasts for one level, and runs only if that has
// an object or a goal of its name at the first move: "Cage" or "CageGoal" for "CageReaction".
class Reaction : public Object {
 public:
  template <typename T>
  static void Register(std::string className) {
    Register(std::move(className), [] { return std::make_unique<T>(); });
  }
  // A new instance of every suitable kind, by priority and then by name.
  static std::vector<std::unique_ptr<Reaction>> GetReactions();

  virtual int GetPriority() const = 0;  // the lowest runs first
  virtual ReactionType GetReactionType() const = 0;
  // Reports with `co_yield ReactionResult::...`. The last report counts; none means Complete.
  virtual Routine React() = 0;
  virtual bool IsSuitable() const { return true; }

  std::string name;

 private:
  static void Register(std::string className, std::function<std::unique_ptr<Reaction>()> make);
};

}  // namespace tilenook
