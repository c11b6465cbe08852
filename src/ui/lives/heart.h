#pragma once

#include "engine/scene/component.h"

namespace tilenook {

// Beside an Image: one of a row of hearts that shows the lives of the board's own profile (CurrentUser).
// The one being regained fades in.
class Heart : public Component {
 public:
  explicit Heart(int number) : number(number) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  int number;  // its place in the row, from 0
};

}  // namespace tilenook
