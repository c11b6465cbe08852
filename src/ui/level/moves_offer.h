#pragma once

#include <string>
#include <vector>

#include "ui/kit/kit.h"

namespace tilenook {

// The picture of an offer: extra moves, and after a plus sign any power-ups that come with them.
class MovesOffer : public Component {
 public:
  static MovesOffer& Build(Node& frame, const Place& place);

  void Show(int moves, const std::vector<std::string>& bonusIcons);

 private:
  Ref<Node> row;
};

}  // namespace tilenook
