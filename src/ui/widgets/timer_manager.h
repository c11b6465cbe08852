#pragma once

#include "ui/kit/parts.h"

namespace tilenook {

// A countdown bar. It turns from green to yellow to red as it empties, and a glow with a spark rides on its
// end.
class TimerManager : public Component {
 public:
  static TimerManager& Create(Node& parent, const Place& place);

  // The share of the time that is left, from 1 to 0.
  void SetFill(float fill);

 private:
  Ref<ProgressBar> bar;
  Ref<Image> glow;
  Ref<Image> spark;
};

}  // namespace tilenook
