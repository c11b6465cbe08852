#include "engine/core/object.h"

namespace tilenook {
namespace {

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;
  return *slots;
}

}  // namespace

Object::Object() {
  auto& generations = detail::Generations();
  if (FreeSlots().empty()) {
    objectId.index = static_cast<uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    objectId.index = FreeSlots().back();
    FreeSlots().pop_back();
  }
  objectId.generation = generations[objectId.index];
}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (!objectId.IsAlive()) return;
  ++detail::Generations()[objectId.index];
  FreeSlots().push_back(objectId.index);
}

}  // namespace tilenook
