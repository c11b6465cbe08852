/*
 * Leaves value and limits to the slider and adds two speed factors, a pause flag and the events.
 */
#pragma once

#include "engine/widgets/slider.h"

namespace tilenook {

// A timer that keeps its time in a slider, and says when that is full or empty.
class GameTimerController : public Component {
 public:
  explicit GameTimerController(Slider& slider) : slider(slider) {}

  void StartTimer() { isPaused = false; }
  void StopTimer() { isPaused = true; }
  void SetTimeScale(float scale) { timeScale = scale; }
  void setRatio(float value) { ratio = value; }

  void AddTime(float seconds);
  void CheckForEvent() const;
  // The exact comparison relies on the slider stopping precisely at its limit.
  bool IsTimerFull() const { return getValue() == getMaxValue(); }
  bool IsTimerEmpty() const { return getValue() == getMinValue(); }

  float getValue() const { return slider->Value(); }
  float getNormalizedValue() const { return slider->NormalizedValue(); }
  float getMinValue() const { return slider->Min(); }
  float getMaxValue() const { return slider->Max(); }
  void setValue(float value);
  // Moving a limit raises no event by itself; the check follows with the next change of value.
  void setMinValue(float value) { slider->SetRange(value, getMaxValue()); }
  void setMaxValue(float value) { slider->SetRange(getMinValue(), value); }

  Event<> TimerFullEvent;
  Event<> TimerEmptyEvent;

 private:
  void OnUpdate() override;

  Ref<Slider> slider;
  // Multiplied with ratio: 2 and 0.5 give normal speed.
  float timeScale = 1;
  float ratio = 1;
  // Starts paused, so time runs only after StartTimer.
  bool isPaused = true;
};

}  // namespace tilenook
