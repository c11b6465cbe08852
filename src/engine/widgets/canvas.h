#pragma once

#include <string>
#include <string_view>

#include "engine/render/drawable.h"

namespace tilenook {

// Gives the graphics under it a place in the drawing order and decides whether they can be tapped. A
// plain Canvas nests inside another and may be added and removed at any time.
class Canvas : public DrawModifier {
 public:
  // Sorts with the canvas around it.
  Canvas() = default;
  Canvas(std::string_view layer, int order) { SetSorting(layer, order); }

  // The nearest enabled canvas on or above a node, or null.
  static Canvas* Of(const Node& node);

  bool IsRoot() const;
  // Also switches `overrideSorting` on.
  void SetSorting(std::string_view layer, int order);
  // The canvas whose layer and order this one's graphics are drawn with.
  const Canvas& SortingCanvas() const;

  void Modify(DrawState& state) override;

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  bool overrideSorting = false;  // A root canvas always uses its own sorting.
  bool receivesTaps = true;      // For the graphics whose nearest canvas this is.

 protected:
  void OnAttach() override;

 private:
  Canvas* Outer() const;
};

// Which side of a screen canvas has its reference length. With Both, neither is ever shorter.
enum class CanvasFit { Both, Width, Height };

// A root canvas that is pinned to the camera and fills the view: 2000 x 1125 units at 16:9, 1920 x 1440
// at 4:3. It has its size and place from the moment it is added.
class ScreenCanvas : public Canvas {
 public:
  static inline const Vec2 kReferenceSize{1920, 1125};

  using Canvas::Canvas;

  void SetFit(CanvasFit newFit);
  // The frame loop does this; call it yourself to read positions straight after moving the camera.
  static void PinAll();

 protected:
  void OnAttach() override;
  void OnEnable() override { Pin(); }

 private:
  void Pin();

  CanvasFit fit = CanvasFit::Both;
};

}  // namespace tilenook
