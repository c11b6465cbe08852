#pragma once

#include "engine/scene/component.h"

namespace tilenook {

// Keeps the label on its node at the moves left. It hops at each change, and throbs in red when they run low.
class MovesCounter final : public Component {
 public:
  static constexpr int kFewMoves = 5;

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Show(int moves);

  int shown = 0;
  bool warning = false;
};

}  // namespace tilenook
