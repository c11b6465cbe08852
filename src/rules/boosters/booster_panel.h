#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class BoosterButton;
class IBooster;

// A column of buttons, one for each booster of a family that suits the level.
class BoosterPanel final : public Component {
 public:
  enum class Type { SingleUse, MultipleUse };

  // The level's own.
  static inline Ref<BoosterPanel> main;

  explicit BoosterPanel(Type type) : type(type) {}

  static bool Validate(const IBooster& booster);
  // Nudges the owned boosters, one after the other.
  void TweenAllBoosters() const;

  std::vector<Ref<BoosterButton>> allButtons;

 private:
  void OnEnable() override;

  Type type;
};

}  // namespace tilenook
