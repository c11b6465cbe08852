#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tilenook {

class Label;

// The edge of the bubble that carries the arrow; for LEFT and RIGHT, the side of the point it lies on.
enum class TooltipArrow {
  AUTO,
  TOP,
  TOP_LEFT,
  TOP_RIGHT,
  BOTTOM,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  LEFT,
  LEFT_TOP,
  LEFT_BOTTOM,
  RIGHT,
  RIGHT_TOP,
  RIGHT_BOTTOM,
};

enum class TooltipTheme { White, Black };

struct Tooltip {
  std::string title;
  std::string description;
  Vec2 position;  // in the world
  TooltipArrow arrow = TooltipArrow::AUTO;
  float width = 500;
  float offset = 0.5f;  // from the point, in world units
  float duration = 4;
  TooltipTheme theme = TooltipTheme::White;
};

// The speech bubble itself: its texts, colours and place.
class TooltipBubble : public Component {
 public:
  static void Build(Node& node);
  // The arrow that keeps a bubble for this point on the screen.
  static TooltipArrow AutoArrow(Vec2 fromScreenCentre);

  void Show(const Tooltip& tooltip);

 private:
  void ApplyTheme(TooltipTheme theme);
  void PointAt(const Tooltip& tooltip);

  Ref<Label> title;
  Ref<Label> description;
  Ref<Node> arrow;
};

}  // namespace tilenook
