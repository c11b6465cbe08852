#pragma once

#include "content/obstacles/base/neighbours.h"
#include "content/reaction.h"

namespace tilenook {

// Calls `AfterMove` on every uncovered `Kind` once a move has settled, and then lets the chips fall.
template <typename Kind>
class AfterMoveReaction final : public Reaction {
 public:
  int GetPriority() const override { return 1; }
  ReactionType GetReactionType() const override { return ReactionType::Match; }

  Routine React() override {
    for (const Ref<Kind>& content : Uncovered<Kind>()) content->AfterMove();
    co_yield ReactionResult::Gravity;
  }
};

}  // namespace tilenook
