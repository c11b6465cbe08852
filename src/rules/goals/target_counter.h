#pragma once

#include <string>

#include "board/field/item_color.h"
#include "engine/scene/node.h"

namespace tilenook {

class ILevelGoal;
class Text;

// Shows what a goal still needs. A counter named after one of the spreading or layered obstacles also
// follows the totals that those announce.
class TargetCounter : public Component {
 public:
  static inline const Vec2 kSize{270, 128};
  static constexpr float kBounceHeight = 1.15f;  // of the number's size, as it changes

  // The start of its name: "Crate" for "Crate (Target Counter)".
  std::string Kind() const { return Name().substr(0, Name().find(' ')); }

  // During play, a new value makes it bounce.
  void ShowValue(const std::string& value);
  // The number, or below 1 its completion.
  void ShowLeft(int left);
  // Swaps the number for the clip "Complete". Outside play it does nothing.
  void Complete();

  Ref<Text> counter;
  Ref<Node> nodeTarget;  // where collected items fly
  Ref<ILevelGoal> mode;
  bool complete = false;

 protected:
  void OnCreate() override;

 private:
  void RasteriseDigitsAhead();
  void UpdateDestroyLayerCounter(int left, const std::string& kind);
};

// The counter of one colour of a colour goal.
class TargetCounterColor final : public TargetCounter {
 public:
  ItemColor GetColor() const { return color; }
  void SetColor(ItemColor newColor);

 private:
  ItemColor color = ItemColor::Unknown;
};

}  // namespace tilenook
