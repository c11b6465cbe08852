/*
 * Finds the front-most thing under a point by searching the draw items from the last drawn to the
 * first. Graphics are tested here against their bounds, clip, masks and canvas settings, while
 * colliders come from a physics query and the draw items only rank them. The items are collected
 * when the HitTest is constructed, so later changes to what is drawn need a new one.
 */
#include "engine/widgets/hit_test.h"

#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace tilenook {
namespace {

bool Covers(const Drawable& drawable, Vec2 point) {
  const Node& node = drawable.GetNode();
  const Vec2 scale = node.Scale();
  // The scale is checked first, as a node flattened to zero has no way back from world to local
  // space.
  return scale.x != 0 && scale.y != 0 && drawable.LocalBounds().Contains(node.WorldToLocal(point));
}

bool Catches(const DrawItem& item, Vec2 point) {
  if (!item.state.canvasLayer) return false;
  const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
  if (!graphic || !graphic->tapTarget || !Covers(*graphic, point)) return false;
  if (item.state.clip && !item.state.clip->Contains(point)) return false;
  // Each mask must cover the point, judged by its bounds and not by its visible shape. Without
  // masks this passes.
  if (!std::ranges::all_of(item.state.masks, [&](const Drawable* mask) { return Covers(*mask, point); }))
    return false;
  const Node& node = graphic->GetNode();
  // A graphic refused here does not end the search: the tap goes on to whatever lies behind it.
  return Canvas::Of(node)->receivesTaps && CanvasGroup::Allows(node, &CanvasGroup::blocksTaps);
}

}  // namespace

Node* HitTest::GraphicAt(Vec2 point) const {
  const auto top = std::find_if(list.items.rbegin(), list.items.rend(),
                                [&](const DrawItem& item) { return Catches(item, point); });
  return top == list.items.rend() ? nullptr : &top->drawable->GetNode();
}

Node* HitTest::ColliderAt(Vec2 point, Layers::Mask layers) const {
  std::vector<Node*> nodes;
  for (const Collider* collider : Collider::PickAll(point, layers)) nodes.push_back(&collider->GetNode());
  if (nodes.empty()) return nullptr;
  const auto top = std::find_if(list.items.rbegin(), list.items.rend(), [&](const DrawItem& item) {
    return Contains(nodes, &item.drawable->GetNode());
  });
  // None of the nodes found may draw anything. Then the first one picked is returned, whatever its
  // depth.
  return top == list.items.rend() ? nodes.front() : &top->drawable->GetNode();
}

}  // namespace tilenook
