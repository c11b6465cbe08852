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
  // A multiplicative hash of the class's identity picks the place, which costs less than a remainder.
  constexpr int kPlaceBits = 9;
  constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15;
  static std::array<Answer, size_t{1} << kPlaceBits> answers;

  const std::type_info* type = &typeid(object);
  const uint64_t identity = reinterpret_cast<uintptr_t>(type);
  Answer& answer = answers[(identity * kMultiplier) >> (64 - kPlaceBits)];
  auto* bytes = reinterpret_cast<Byte*>(&object);
  if (answer.type != type) {
    T* match = dynamic_cast<T*>(&object);
    answer = {type, match != nullptr, match ? reinterpret_cast<Byte*>(match) - bytes : 0};
  }
  return answer.isKind ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
}

}  // namespace tilenook
