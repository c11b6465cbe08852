#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace tilenook {

// What changes the look of the drawables on its own node. Only these can.
class DrawEffect : public Component {
 public:
  // Whether the node has one that is enabled. Drawing asks this of every drawable, so it is answered without
  // looking at the node's components, which are mostly elsewhere in memory.
  static bool IsOn(const Node& node);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Takes the colour out of the drawables on its own node.
class GrayscaleEffect : public DrawEffect {};

// Sweeps a slanted band of light across the drawables on its own node, again and again.
class ShimmerEffect : public DrawEffect {
 public:
  float slowDown = 1;  // 2 sweeps half as often.
  float size = 0.3f;   // The band's width, as a fraction of the drawable's.
  float intensity = 1;
};

// Draws a line of one colour around the drawables on its own node.
class OutlineEffect : public DrawEffect {
 public:
  Color color;
  float width = 0.04f;  // In world units.
};

// Blurs everything that sorts behind it.
class ScreenBlur : public Drawable {
 public:
  ScreenBlur() { followsCanvas = true; }
  void Draw(Painter& painter) override { painter.BlurScreen(radius * color.a); }

  float radius = 0.015f;  // As a fraction of the screen's height.
};

}  // namespace tilenook
