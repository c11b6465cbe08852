#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace tilenook {

class Node;

// Positions are in the world.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  bool dragging = false;
};

// For components that react to taps. A press goes to the nearest node, on or above the one that was hit,
// that has an enabled handler; enter and exit go to all such nodes.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Wherever the press ends, and also when a drag of something else takes it over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the press ends where it began.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// For components that are dragged. It is found like a PointerHandler, but on its own.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnWheel(float /*notches*/) {}
};

// For components on a node that is selected from a press on it until a press elsewhere.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// Routes the mouse or finger to the top-most graphic under it, or else to a collider.
namespace Pointer {

// Whether the pointer is over a graphic that catches taps.
bool IsOverInterface();

// The layers whose colliders get pointer events; all at first.
Layers::Mask EventMask();
void SetEventMask(Layers::Mask mask);

Node* Selected();
void Select(Node* node);

// The node that a tap at a world point would hit, or null.
Node* HitAt(Vec2 world);
// The node whose handlers would act on that tap; null when there is none or its control is switched off.
Node* ReceiverAt(Vec2 world);
// A world point on the screen at which a tap would now act on this node, if there is one.
std::optional<Vec2> TapPoint(Node& node);
inline bool IsTappable(Node& node) { return TapPoint(node).has_value(); }

// For the frame loop: sends this frame's input to the handlers.
void Dispatch();

}  // namespace Pointer
}  // namespace tilenook
