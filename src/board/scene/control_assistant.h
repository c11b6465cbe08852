#pragma once

#include "board/kit/behaviour_assistant.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace tilenook {

class LevelRule;
class Slot;

// Hands the pointer to the level's rule every frame, or taps on cells to a booster.
class ControlAssistant final : public BehaviourAssistant<ControlAssistant> {
 public:
  enum class ControlMode { Regular, Click, Autopilot };

  // The cell that a tap at a world point reaches, or null. During a dialogue only cells on the layer
  // "Unblockable" do.
  static Slot* SlotAt(Vec2 point);
  static bool IsControl();

  Routine ControlRoutine(Ref<LevelRule> rule);

  ControlMode currentMode = ControlMode::Regular;
  Event<Slot&> onClick;  // in Click mode

 private:
  void Sample(LevelRule& rule) const;
};

}  // namespace tilenook
