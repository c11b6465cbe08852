/*
 * Gives each object a slot and the generation that slot has now, so an id is alive while the two
 * still match. Retiring raises the slot's generation and frees the slot for a later object. The
 * list of generations is also published as a raw pointer, which IsAlive reads.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/object_heap.h"

namespace tilenook {
namespace {

// Never freed, as static objects die in any order.
std::vector<uint32_t>& Generations() {
  // Slot 0 starts at generation 1, so the default id, with generation 0, never matches.
  static auto* generations = new std::vector<uint32_t>{1};
  return *generations;
}

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;
  return *slots;
}

}  // namespace

Object::Object() {
  auto& generations = Generations();
  if (FreeSlots().empty()) {
    objectId.index = static_cast<uint32_t>(generations.size());
    generations.push_back(1);
    // push_back may have moved the array, so the pointer must be published again before any id is
    // checked.
    detail::generations = generations.data();
  } else {
    objectId.index = FreeSlots().back();
    FreeSlots().pop_back();
  }
  objectId.generation = generations[objectId.index];
}

Object::~Object() { Retire(); }

void* Object::operator new(std::size_t size) { return ObjectHeap::Allocate(size, alignof(Object)); }

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
  return ObjectHeap::Allocate(size, static_cast<std::size_t>(alignment));
}

// The virtual destructor makes delete pass the size of the most derived class, which the heap
// needs to find the right free list.
void Object::operator delete(void* object, std::size_t size) {
  ObjectHeap::Free(object, size, alignof(Object));
}

void Object::operator delete(void* object, std::size_t size, std::align_val_t alignment) {
  ObjectHeap::Free(object, size, static_cast<std::size_t>(alignment));
}

void Object::Retire() {
  // A derived class may retire early, and the destructor then retires again. Without this check
  // the slot would be listed twice and two objects would share it.
  if (!objectId.IsAlive()) return;
  // If slot 5 was at generation 1, its old id {5, 1} is now dead and the next owner gets {5, 2}.
  ++detail::generations[objectId.index];  // the table's own, without asking for the list
  FreeSlots().push_back(objectId.index);
}

}  // namespace tilenook
