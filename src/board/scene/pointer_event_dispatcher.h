#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace tilenook {

// Passes the pointer events of its node to whichever callbacks are set.
class PointerEventDispatcher final : public Component, public PointerHandler, public DragHandler {
 public:
  using Callback = std::function<void(Node&)>;

  void OnPointerClick(const PointerEvent& /*event*/) override { Invoke(PointerClick, GetNode()); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { Invoke(PointerEnter, GetNode()); }
  void OnPointerExit(const PointerEvent& /*event*/) override { Invoke(PointerExit, GetNode()); }
  void OnDrag(const PointerEvent& /*event*/) override { Invoke(PointerDrag, GetNode()); }
  void OnPointerDown(const PointerEvent& /*event*/) override {
    pointerDown = true;
    Invoke(PointerDown, GetNode());
  }
  void OnPointerUp(const PointerEvent& /*event*/) override {
    pointerDown = false;
    Invoke(PointerUp, GetNode());
  }

  Callback PointerClick;
  Callback PointerDown;
  Callback PointerEnter;
  Callback PointerExit;
  Callback PointerUp;
  Callback PointerDrag;
  Callback PointerPress;  // every frame while it is held
  bool pointerDown = false;

 private:
  void OnLateUpdate() override {
    if (pointerDown) Invoke(PointerPress, GetNode());
  }
};

}  // namespace tilenook
