#pragma once

#include <string_view>

#include "content/effects/i_effect.h"
#include "engine/core/action.h"

namespace tilenook {

// A flight from where it is emitted to a target. At its start and on arrival it plays the sound and clip
// "OnAwake" or "OnDeath", and leaves its child of that name behind.
class StrikeEffect : public IEffect {
 public:
  void SetTarget(Node& node) { target = node; }  // followed when it moves
  void SetTarget(Vec2 position) { targetPosition = position; }
  bool IsComplete() const override { return isComplete; }

  Action onReach;
  Routine arrival;            // runs to its end after `onReach`
  bool gravityLocker = true;  // no chip falls until it has arrived
  Ref<Node> target;
  Vec2 targetPosition;
  Vec2 startPosition;

 protected:
  void Launch() override { StartRoutine(Logic()); }
  // One frame of the way. Giving `destination` ends the flight.
  virtual Vec2 GetNewPosition(Vec2 destination) = 0;
  virtual void Reach() { Invoke(onReach); }
  virtual Routine Death() { co_return; }

 private:
  Routine Logic();
  Routine Fly();
  void Announce(std::string_view moment);
  void LeaveBehind(std::string_view child);

  bool isComplete = false;
};

}  // namespace tilenook
