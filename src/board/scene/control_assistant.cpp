/*
 * Reads the pointer once a frame while a session exists and play accepts input. In Regular mode
 * the whole sample goes to the level's rule; in Click mode a new press is turned into a cell by
 * SlotAt and raised on onClick. In Autopilot mode neither gets anything.
 */
#include "board/scene/control_assistant.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/utils.h"
#include "board/session/session_info.h"
#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/pointer.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/level_rule.h"

namespace tilenook {

Slot* ControlAssistant::SlotAt(Vec2 point) {
  const Collider* hit = Collider::Pick(point);
  if (!hit) return nullptr;
  const bool blocked =
      DialogueChannels::IsRunning() && hit->GetNode().layer != Layers::FromName("Unblockable");
  return blocked ? nullptr : hit->GetNode().Get<Slot>();
}

bool ControlAssistant::IsControl() {
  return Time::Scale() != 0 && SessionInfo::IsPlaying() && !FieldAssistant::main->isAddingHeadStartBooster;
}

// The inner loop samples until IsControl fails, for instance at time scale 0, and then the outer
// one waits for control again. The session is tested only between these stretches.
Routine ControlAssistant::ControlRoutine(Ref<LevelRule> rule) {
  while (SessionInfo::current) {
    co_await WaitWithDelay(IsControl, 0);
    while (IsControl()) {
      Sample(*rule);
      co_await NextFrame();
    }
  }
}

void ControlAssistant::Sample(LevelRule& rule) const {
  const bool began = Input::PointerDown();
  const bool press = Input::PointerHeld();
  const Vec2 point = press ? Camera::Main().ScreenToWorld(Input::PointerPosition()) : Vec2{};
  if (currentMode == ControlMode::Regular) {
    rule.Control(began, press, press && Pointer::IsOverInterface(), point);
  } else if (currentMode == ControlMode::Click && began) {
    if (Slot* slot = SlotAt(point)) onClick.Raise(*slot);
  }
}

}  // namespace tilenook
