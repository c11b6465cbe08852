#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/sorting.h"
#include "engine/scene/node.h"

namespace tilenook {

class Painter;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// The base of everything that shows on the screen. It is drawn while it is enabled and its node is active.
class Drawable : public Sorted, public Tintable {
 public:
  static constexpr DrawRole kDrawRole = DrawRole::Drawable;

  // Called only for frames that are drawn, so it must not change the game.
  virtual void Draw(Painter& painter) = 0;
  // The rectangle that it covers, in its node's own space; empty when it has no definite one.
  virtual Rect LocalBounds() const { return {}; }
  // The upright world rectangle around LocalBounds.
  Rect Bounds() const { return GetNode().ToWorld().Bounds(LocalBounds()); }
  // Whether it has nothing to show for now, so that drawing need not ask it.
  virtual bool IsBlank() const { return false; }

  Color GetColor() const override { return color; }
  void SetColor(Color newColor) override { color = newColor; }

  Color color;
  bool additive = false;       // Adds its light to what is behind it.
  bool followsCanvas = false;  // Under a canvas, takes the canvas's sorting layer and order.
  bool maskOnly = false;       // Not drawn; its shape still serves as a mask.
  MaskInteraction maskInteraction = MaskInteraction::None;  // With a SpriteMask.
};

// What a node inherits from its ancestors. Its pointers hold until the scene next changes.
struct DrawState {
  DrawState() = default;
  DrawState(const DrawState&) = default;
  DrawState& operator=(const DrawState&) = default;
  // glm's vectors do not say that moving them cannot throw, so without these a growing list would copy its
  // items.
  DrawState(DrawState&&) noexcept = default;
  DrawState& operator=(DrawState&&) noexcept = default;

  // Narrows `clip` to a world rectangle.
  void ClipTo(const Rect& world) { clip = clip ? clip->Intersection(world) : world; }

  const SortingLayer* canvasLayer = nullptr;  // Null outside any canvas.
  int canvasOrder = 0;
  float alpha = 1;
  Affine warp;  // Applied in the world, to what is drawn only: nodes, masks and taps do not follow it.
  std::optional<Rect> clip;
  std::vector<Drawable*> masks;  // Drawing shows only inside all of these shapes.
};

// A component that, while enabled, changes how its node and everything under it is drawn.
class DrawModifier : public Component {
 public:
  static constexpr DrawRole kDrawRole = DrawRole::Modifier;

  virtual void Modify(DrawState& state) = 0;
  // Whether Modify would leave every state as it was, so that the walk need not copy the state for it.
  virtual bool LeavesAsItIs() const { return false; }
};

}  // namespace tilenook
