/*
 * Turns the paths in tutorial lines into scene nodes, and nodes into the world rectangles they
 * cover. Resolve splits a path at its first slash, finds the roots by name or by class, and then
 * looks for the rest of the path under each root.
 */
#include "progression/dialogue/object_path.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace tilenook::ObjectPath {
namespace {

std::vector<Node*> FindByClass(std::string_view className) {
  // How the compiler spells a class of this namespace.
  const std::string typeName = fmt::format("N8tilenook{}{}E", className.size(), className);
  // For "Slot" the name sought is "N8tilenook4SlotE". The comparison is with the component's own
  // type, so a class derived from Slot does not match.
  const auto isOfClass = [&](const Component* component) { return typeid(*component).name() == typeName; };
  std::vector<Node*> found;
  Scene::Top().Visit([&](Node& node) {
    if (std::any_of(node.Components().begin(), node.Components().end(), isOfClass)) found.push_back(&node);
  });
  return found;
}

std::vector<Node*> FindRoots(std::string_view segment) {
  const std::vector<std::string> parts = Split(segment, ":");
  if (parts.size() == 1) return Scene::FindAll(parts[0]);
  // "t:Slot" searches by class; after a different prefix, the second part is taken as a node name.
  return parts[0] == "t" ? FindByClass(parts[1]) : Scene::FindAll(parts[1]);
}

}  // namespace

std::vector<Node*> Resolve(std::string_view path) {
  if (path.empty()) return {};
  const size_t slash = path.find('/');
  std::vector<Node*> found = FindRoots(path.substr(0, slash));
  if (slash == std::string_view::npos) return found;
  for (Node*& node : found) node = node->Find(path.substr(slash + 1));
  // A root without the descendant has become null and is dropped here along with the inactive
  // finds.
  std::erase_if(found, [](const Node* node) { return !node || !node->IsActiveInHierarchy(); });
  return found;
}

Rect BoundsOf(Node& node) {
  if (const auto* collider = node.Get<Collider>()) return collider->Bounds();
  if (const auto* sprite = node.Get<SpriteRenderer>()) return sprite->Bounds();
  if (const RectTransform* rect = node.FindRect()) return rect->WorldRect();
  // Starts as an empty rectangle at the node's position, which is also the answer when there is no
  // sprite to add. Glows are left out, as they would make the rectangle larger than the object
  // looks.
  Rect bounds = Rect::Around(node.Position(), {});
  for (const SpriteRenderer* sprite : node.GetAllInChildren<SpriteRenderer>()) {
    const bool isGlow = sprite->additive;
    if (sprite->IsEnabled() && !isGlow) bounds = bounds.Union(sprite->Bounds());
  }
  return bounds;
}

}  // namespace tilenook::ObjectPath
