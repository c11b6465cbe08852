#pragma once

#include "ui/kit/kit.h"

namespace tilenook {

// The three chances of the level of the day in a row, crossed out as they are lost.
class LossMarks : public Component {
 public:
  // The place's height is the size of a mark.
  static LossMarks& Create(Node& parent, const Place& place);

  // With `dropNewest`, the last loss falls onto its empty mark after a moment.
  void Show(int newLosses, bool dropNewest = false);

 private:
  int losses = -1;
};

}  // namespace tilenook
