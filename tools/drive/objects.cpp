/*
 * Finds nodes by name or path, and works out what is visible and where a node lies. A path is
 * matched from its last part upwards, against a node and then its parents. Rectangles are in world
 * units, and Driver::PixelOf turns their points into pixels.
 */
#include "drive/objects.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

// A name may hold slashes itself, as those of templates do.
bool PathEndsWith(const Node& node, std::string_view path) {
  if (!path.ends_with(node.name)) return false;
  path.remove_suffix(node.name.size());
  if (path.empty()) return true;
  // What is left must end at a slash, so "GrandChild" does not match a node "Child", while
  // "Parent/Child" goes on to compare "Parent" with the parent.
  return path.ends_with('/') && node.Parent() &&
         PathEndsWith(*node.Parent(), path.substr(0, path.size() - 1));
}

bool IsVisible(const DrawItem& item) {
  const Drawable& drawable = *item.drawable;
  const Rect view = Camera::Main().View();
  const Rect window = view.Intersection(item.state.clip.value_or(view));
  const Vec2 scale = drawable.GetNode().Scale();
  // A zero scale on either axis leaves no area to draw.
  return !drawable.maskOnly && drawable.color.a * item.state.alpha > 0 && scale.x * scale.y != 0 &&
         drawable.Bounds().Overlaps(window);
}

}  // namespace

std::vector<Node*> FindObjects(std::string_view path) {
  std::vector<Node*> found;
  Scene::Top().Visit([&](Node& node) {
    if (PathEndsWith(node, path)) found.push_back(&node);
  });
  return found;
}

std::vector<Drawable*> VisibleDrawables() {
  std::vector<Drawable*> visible;
  for (const DrawItem& item : CollectDrawItems()) {
    if (IsVisible(item)) visible.push_back(item.drawable);
  }
  return visible;
}

Rect BoundsOf(Node& node) {
  if (const RectTransform* rect = node.FindRect()) return rect->WorldRect();
  if (const auto* collider = node.Get<Collider>()) return collider->Bounds();
  if (const auto* drawable = node.Get<Drawable>()) return drawable->Bounds();
  // An empty rectangle, whose centre still serves as a point to tap.
  return Rect::Around(node.Position(), {});
}

}  // namespace tilenook
