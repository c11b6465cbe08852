/*
 * Hands out inactive child nodes for reuse and builds another only when none is free.
 */
#include "engine/scene/object_pool.h"

namespace tilenook {

Node& ObjectPool::Take(Vec2 localPosition, float localRotation) {
  std::erase_if(copies, [](const Ref<Node>& copy) { return !copy || copy->IsBeingDestroyed(); });
  const auto free =
      std::find_if(copies.begin(), copies.end(), [](const Ref<Node>& copy) { return !copy->IsActive(); });
  Node& copy = free == copies.end() ? Grow() : **free;
  copy.SetLocalPosition(localPosition);
  copy.SetLocalRotation(localRotation);
  return copy;
}

void ObjectPool::DeactivateAll() {
  // Walks a copy of the list, since a hook that SetActive runs may call Take, which can erase or
  // append entries.
  for (const auto& copy : std::vector(copies)) {
    if (copy) copy->SetActive(false);
  }
}

void ObjectPool::OnAttach() {
  for (int i = 0; i < initialSize; ++i) Grow();
}

Node& ObjectPool::Grow() {
  return *copies.emplace_back(GetNode().AddChild(item.name + "(Clone)", [this](Node& copy) {
    item.build(copy);
    copy.SetActive(false);
  }));
}

}  // namespace tilenook
