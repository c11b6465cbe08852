/*
 * Moves a slider on by scaled frame time and raises an event when it stands at either end; pausing
 * or a loading animation holds it still.
 */
#include "ui/studio/game_timer_controller.h"

#include "engine/core/frame_time.h"
#include "frame/core.h"
#include "ui/panels/loading_controller.h"

namespace tilenook {

void GameTimerController::OnUpdate() {
  if (isPaused || Core::Instance().loadingController->IsAnimating()) return;
  AddTime(Time::Delta() * timeScale * ratio);
}

void GameTimerController::AddTime(float seconds) {
  const float before = getValue();
  slider->SetValue(before + seconds);
  // A timer resting at its end no longer changes, so it doesn't raise its event again every frame.
  if (getValue() != before) CheckForEvent();
}

void GameTimerController::setValue(float value) {
  slider->SetValue(value);
  CheckForEvent();
}

void GameTimerController::CheckForEvent() const {
  if (IsTimerFull()) {
    TimerFullEvent.Raise();
  } else if (IsTimerEmpty()) {
    TimerEmptyEvent.Raise();
  }
}

}  // namespace tilenook
