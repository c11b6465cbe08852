#pragma once

#include "ui/kit/kit.h"

namespace tilenook {

class ClipPlayer;

// Takes the star's place on the win screen of a level of the day: the first reward large, and all in a line.
class CustomResult : public Component {
 public:
  // Switched off.
  static CustomResult& Create(Node& parent);

  void InitReward();
  void PlayCustomResultAnimation();
  void StartTweenReward();

 private:
  Ref<ClipPlayer> customResultAnimation;
  Ref<Node> lightTr;
  Ref<Image> icon;
  Ref<Label> rewardText;
};

}  // namespace tilenook
