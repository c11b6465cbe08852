/*
 * Turns each frame's pointer input into calls on the handlers of scene nodes. Dispatch finds the
 * node under the pointer, updates the hover chain, then begins, drags or ends the press, and
 * passes on the wheel last. State such as the press and the selection is updated before handlers
 * run, so one that calls back in finds it current. TapPoint and ReceiverAt use the same hit rules
 * to tell in advance where a tap would act.
 */
#include "engine/widgets/pointer.h"

#include <array>

#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/control.h"
#include "engine/widgets/hit_test.h"

namespace tilenook::Pointer {
namespace {

// In a view 1000 units high, a press has to move 14 units to become a drag.
constexpr float kDragThreshold = 0.014f;  // of the view's height

// One press, from down to up.
struct Press {
  Vec2 position;
  Ref<Node> receiver;
  Ref<Node> dragged;
  bool dragging = false;
};

Layers::Mask eventMask = Layers::kAll;
Press press;
Ref<Node> selected;
std::vector<Ref<Node>> hovered;  // the node that was hit, and its ancestors
Vec2 lastScreenPosition;
int64_t testedFrame = -1;
bool wasOverInterface = false;

Vec2 WorldPosition() { return Camera::Main().ScreenToWorld(Input::PointerPosition()); }

template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
  // Collected before any hook runs, so a hook that adds or removes components does not disturb the
  // walk over the node's own list.
  std::vector<Ref<Component>> handlers;
  for (Component* component : node.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
      handlers.emplace_back(component);
  }
  return handlers;
}

template <typename Handler>
Node* Nearest(Node* node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
  return node;
}

template <typename Handler, typename... Parameters, typename... Arguments>
void Send(const Ref<Node>& node, void (Handler::*hook)(Parameters...), const Arguments&... arguments) {
  if (!node) return;
  for (const auto& component : HandlersOn<Handler>(*node)) {
    // A hook called earlier in this loop may have destroyed the component, hence the check on each
    // turn.
    if (component) RunGuarded([&] { (component.template As<Handler>()->*hook)(arguments...); });
  }
}

Node* HitAt(const HitTest& test, Vec2 world) {
  // A graphic wins over any collider, and the event mask filters colliders only.
  Node* graphic = test.GraphicAt(world);
  return graphic ? graphic : test.ColliderAt(world, eventMask);
}

Node* ReceiverOf(Node* hit) {
  Node* receiver = Nearest<PointerHandler>(hit);
  const Control* control = receiver ? receiver->Get<Control>() : nullptr;
  // A control that is not interactable blocks the tap: the answer is null, not the next handler
  // further up.
  return control && control->IsEnabled() && !control->IsInteractable() ? nullptr : receiver;
}

void Hover(Node* hit, const PointerEvent& event) {
  std::vector<Ref<Node>> now;
  for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
  // Moving from button A to button B in the same panel turns {A, panel} into {B, panel}: A gets
  // the exit, then B the enter, and the panel hears nothing.
  const std::vector<Ref<Node>> before = std::exchange(hovered, now);
  for (const auto& node : before) {
    if (!Contains(now, node)) Send(node, &PointerHandler::OnPointerExit, event);
  }
  for (const auto& node : now) {
    if (!Contains(before, node)) Send(node, &PointerHandler::OnPointerEnter, event);
  }
}

void BeginPress(Node* hit, Vec2 position) {
  // Nearest, not ReceiverOf: a control that is not interactable still gets the press and has to
  // check for itself, as Slider and Toggle do.
  press = {position, Nearest<PointerHandler>(hit), Nearest<DragHandler>(hit)};
  // Null when nothing selectable was hit, which clears the selection.
  Select(Nearest<SelectHandler>(hit));
  Send(press.receiver, &PointerHandler::OnPointerDown, PointerEvent{position, position});
}

void Drag(Vec2 position) {
  // Null without a press on something draggable, so plain mouse movement ends here.
  if (!press.dragged) return;
  const PointerEvent event{position, press.position, true};
  if (!press.dragging) {
    if (glm::distance(position, press.position) < kDragThreshold * Camera::Main().View().Height()) return;
    press.dragging = true;
    // A drag that begins on a button scrolls the list around it, and the button lets go.
    if (press.receiver != press.dragged) {
      // With the receiver gone, EndPress sends it neither a second OnPointerUp nor a click. A node
      // that handles both presses and drags, such as a slider, keeps its press.
      Send(std::exchange(press.receiver, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Send(press.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(press.dragged, &DragHandler::OnDrag, event);
}

void EndPress(Node* hit, Vec2 position) {
  const Press ended = std::exchange(press, {});
  const PointerEvent event{position, ended.position, ended.dragging};
  // Decided before OnPointerUp, whose handler may change the tree. Two nulls also compare equal,
  // but Send then has no node to call.
  const bool clicked = ended.receiver == Nearest<PointerHandler>(hit);
  Send(ended.receiver, &PointerHandler::OnPointerUp, event);
  if (clicked) Send(ended.receiver, &PointerHandler::OnPointerClick, event);
  if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

Rect WorldBounds(Node& node) {
  if (const auto* collider = node.Get<Collider>(); collider && !node.FindRect()) return collider->Bounds();
  return node.FindRect() ? node.FindRect()->WorldRect() : Rect::Around(node.Position(), {});
}

}  // namespace

bool IsOverInterface() {
  // What was there when the press arrived counts, so that a tap that closes a window stops at it.
  return testedFrame == Time::FrameCount() ? wasOverInterface
                                           : HitTest().GraphicAt(WorldPosition()) != nullptr;
}

Layers::Mask EventMask() { return eventMask; }
void SetEventMask(Layers::Mask mask) { eventMask = mask; }

Node* Selected() { return selected.Get(); }

void Select(Node* node) {
  if (selected == node) return;
  Send(std::exchange(selected, node), &SelectHandler::OnDeselect);
  // An OnDeselect handler may have selected something else by now; this node then gets no
  // OnSelect.
  if (selected == node) Send(selected, &SelectHandler::OnSelect);
}

Node* HitAt(Vec2 world) { return HitAt(HitTest(), world); }
Node* ReceiverAt(Vec2 world) { return ReceiverOf(HitAt(world)); }

std::optional<Vec2> TapPoint(Node& node) {
  // This may be an ancestor of the node: a label inside a button counts as reached when the button
  // would get the tap.
  Node* wanted = node.IsActiveInHierarchy() ? ReceiverOf(&node) : nullptr;
  if (!wanted) return std::nullopt;

  // The middle first; a node that is partly covered may still be reached nearer its edges.
  constexpr std::array kFractions{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  const Rect view = Camera::Main().View();
  const Rect inSight = WorldBounds(node).Intersection(view);
  if (inSight.Width() < 0 || inSight.Height() < 0) return std::nullopt;
  const HitTest test;
  // Tries up to 25 points, the middle row first. A button whose middle is covered is next tried at
  // a quarter of its width.
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = inSight.At({x, y});
      if (ReceiverOf(HitAt(test, point)) == wanted) return point;
    }
  }
  return std::nullopt;
}

void Dispatch() {
  const bool moved = std::exchange(lastScreenPosition, Input::PointerPosition()) != Input::PointerPosition();
  // Under a still pointer the hover chain is not renewed, even if nodes move; IsOverInterface does
  // its own test in such a frame.
  if (!moved && !Input::PointerDown() && !Input::PointerUp() && Input::Wheel() == 0) return;

  const Vec2 position = WorldPosition();
  const HitTest test;
  Node* graphic = test.GraphicAt(position);
  // Held as a Ref and read again at each step, because the handlers called in between may destroy
  // the node.
  const Ref<Node> hit = graphic ? graphic : test.ColliderAt(position, eventMask);
  testedFrame = Time::FrameCount();
  wasOverInterface = graphic != nullptr;

  Hover(hit.Get(), {position, press.position, press.dragging});
  if (Input::PointerDown()) {
    BeginPress(hit.Get(), position);
  } else if (moved) {
    Drag(position);
  }
  if (Input::PointerUp()) EndPress(hit.Get(), position);
  if (Input::Wheel() != 0) Send(Ref(Nearest<DragHandler>(hit.Get())), &DragHandler::OnWheel, Input::Wheel());
}

}  // namespace tilenook::Pointer
