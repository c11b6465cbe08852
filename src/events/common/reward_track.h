#pragma once

#include <string>

#include "ui/kit/parts.h"

namespace tilenook {

// A golden bar with round stops along it, which light up as the fill reaches them.
class RewardTrack : public Component {
 public:
  static RewardTrack& Create(Node& parent, std::string name, const Place& place);

  // `share` runs from 0 at the left end to 1 at the right.
  Node& AddStop(float share, int number);
  // An empty group, `height` above the bar's middle, for a chest or a flag.
  Node& AddAbove(std::string name, float share, float height, Vec2 size);
  void Fill(float share);

 private:
  Ref<ProgressBar> bar;
  std::vector<std::pair<float, Ref<Node>>> stops;
};

}  // namespace tilenook
