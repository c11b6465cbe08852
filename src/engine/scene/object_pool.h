#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace tilenook {

// Reusable copies of a template, kept as children of the pool's node, which carries the pool's name.
// A copy is free while it is inactive.
class ObjectPool : public Component {
 public:
  // Makes `size` copies as soon as it is added to a node.
  ObjectPool(Template item, int size) : item(std::move(item)), initialSize(size) {}

  // A free copy at that place in the pool's own space; a new one when all are in use. It counts as in
  // use once the caller has activated it.
  Node& Take(Vec2 localPosition, float localRotation = 0);
  void DeactivateAll();

 private:
  void OnAttach() override;
  Node& Grow();

  Template item;
  int initialSize;
  std::vector<Ref<Node>> copies;
};

}  // namespace tilenook
