#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tilenook {

// A dynamic_cast for what is asked every frame. A cast that fails, or that crosses to another base, compares
// the names of the classes on its way, so this one remembers for each class where T lies in it, or that it
// does not. The object's whole class must hold `From` only once, as the offset is remembered per whole class.
template <typename T, typename From>
T* CachedCast(From& object) {
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  struct Answer {
    const std::type_info* type = nullptr;
    bool isKind = false;
    std::ptrdiff_t offset = 0;  // From `object` to its T.
  };
  constexpr size_t kPrime = 509;
  static std::array<Answer, kPrime> answers;

  const std::type_info* type = &typeid(object);
  Answer& answer = answers[reinterpret_cast<uintptr_t>(type) % kPrime];
  auto* bytes = reinterpret_cast<Byte*>(&object);
  if (answer.type != type) {
    T* match = dynamic_cast<T*>(&object);
    answer = {type, match != nullptr, match ? reinterpret_cast<Byte*>(match) - bytes : 0};
  }
  return answer.isKind ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
}

}  // namespace tilenook
