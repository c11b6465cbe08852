#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// The band that sweeps across the board before play and shows what the level asks for.
class GoalPreview final : public Component {
 public:
  static GoalPreview& Build(Node& parent);

  void SetInitialAnimation();
  void ShowPreview();

  bool IsShowing = false;

 private:
  // The band's edges move; what is on it does not.
  void OnLateUpdate() override;

  Ref<Node> mask;
  Ref<Node> face;
  Ref<Node> targetContainer;
};

}  // namespace tilenook
