#pragma once

#include <vector>

#include "ui/kit/buttons.h"

namespace tilenook {

class ProgressBar;
class RewardView;

// The top of the task window: the period's points, and the rewards along their bar.
class TaskTrack : public Component {
 public:
  // The action is given the position of a reward that was tapped while on offer.
  static TaskTrack& Add(Node& parent, Vec2 at, const std::function<void(int)>& onClaim);

  // As the player last saw it. Ends any animation.
  void Show();
  // Counts up to the saved points, and offers the rewards that they reach.
  void CountUp();
  void ShowClaimed(int position);
  // In the world.
  Vec2 BarPosition() const;

  Ref<Label> timeLeft;

 private:
  struct Stop {
    Ref<Button> button;
    Ref<Image> background;
    Ref<Node> glow;
    Ref<RewardView> reward;
    Ref<Image> checkmark;
    Ref<Image> star;
  };

  void AddStop(int position, Action onClaim);
  void ShowPoints(float points);
  void ShowStop(int position);
  void OfferReachedRewards(int pointsBefore);

  Ref<ProgressBar> mainBar;
  Ref<ProgressBar> smallBar;
  std::vector<Stop> stops;
};

}  // namespace tilenook
