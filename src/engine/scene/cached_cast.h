#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/component.h"

namespace tilenook {

// A dynamic_cast for loops over the whole scene. A cast that fails compares the name of every base class, so
// this one remembers its answer for each class.
template <std::derived_from<Component> T>
T* CachedCast(Component& component) {
  struct Answer {
    const std::type_info* type = nullptr;
    bool isKind = false;
  };
  constexpr size_t kPrime = 509;
  static std::array<Answer, kPrime> answers;

  const std::type_info* type = &typeid(component);
  Answer& answer = answers[reinterpret_cast<uintptr_t>(type) % kPrime];
  if (answer.type != type) answer = {type, dynamic_cast<T*>(&component) != nullptr};
  return answer.isKind ? static_cast<T*>(&component) : nullptr;
}

}  // namespace tilenook
