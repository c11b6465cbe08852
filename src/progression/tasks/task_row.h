#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

class ProgressBar;

// One of the day's tasks in the task window.
class TaskRow : public Component {
 public:
  static TaskRow& Add(Node& parent, Vec2 at, int difficulty, Action onSwap);

  // As the player last saw it. Ends any animation.
  void Show();
  // Runs the bar up to the saved progress. A task that gets to its goal sends its points flying to the world
  // position, and calls the action when they have arrived.
  void AnimateProgress(Vec2 pointsTarget, Action onPointsArrived);
  void StopAnimating();

 private:
  void ShowProgress(float progress);
  void ShowCompleted(bool completed);
  Routine RunProgress(Vec2 pointsTarget, Action onPointsArrived);
  Routine Celebrate(Vec2 pointsTarget, Action onPointsArrived);
  void SendToken(Vec2 target, float delay);

  int difficulty = 0;
  Ref<Image> icon;
  Ref<Label> description;
  Ref<Label> points;
  Ref<ProgressBar> bar;
  Ref<Node> checkmark;
  Ref<Node> swapButton;
  Ref<Node> effects;
};

}  // namespace tilenook
