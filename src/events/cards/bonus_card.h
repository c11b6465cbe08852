#pragma once

#include <string>

#include "ui/kit/kit.h"

namespace tilenook {

// One of the daily cards: face down until it is turned to show a reward.
class BonusCard : public Component {
 public:
  static BonusCard& Create(Node& parent, std::string name, Vec2 at, float degrees);

  // `item` is a reward text. A card that was won glows; the others pale.
  void Turn(const std::string& item, bool won);
  void Shake(float delay);

  bool isTurned = false;

 private:
  Routine Flip(bool won);
};

}  // namespace tilenook
