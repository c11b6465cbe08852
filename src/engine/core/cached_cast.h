#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tilenook {

namespace detail {

struct CastAnswer {
  const std::type_info* type = nullptr;
  int32_t offset = 0;  // From the object asked to its T.
  bool isKind = false;
};
using CastSet = std::array<CastAnswer, 2>;

// The answer when the first place of a set holds another class: the second place, or a cast whose answer
// takes the first place and moves the older one to the second. Kept out of line, so that what is asked every
// frame stays small where it is asked.
template <typename T, typename From>
[[gnu::noinline]] const CastAnswer& AskAgain(CastSet& set, From& object) {
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  const std::type_info* type = &typeid(object);
  if (set[1].type == type) return set[1];
  T* match = dynamic_cast<T*>(&object);
  const auto offset = match ? reinterpret_cast<Byte*>(match) - reinterpret_cast<Byte*>(&object) : 0;
  set[1] = set[0];
  set[0] = {type, static_cast<int32_t>(offset), match != nullptr};
  return set[0];
}

}  // namespace detail

// A dynamic_cast for what is asked every frame. A cast that fails, or that crosses to another base, compares
// the names of the classes on its way, so this one remembers for each class where T lies in it, or that it
// does not. The object's whole class must hold `From` only once, as the offset is remembered per whole class.
template <typename T, typename From>
T* CachedCast(From& object) {
  using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
  // There is a table for every pair of classes cast between, so each fills one page, touched only once one of
  // them is asked for. A multiplicative hash of the class's identity picks a set of two places, so that two
  // classes that meet there do not evict each other.
  constexpr int kSetBits = 7;
  constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15;
  alignas(4096) static std::array<detail::CastSet, size_t{1} << kSetBits> sets;

  const std::type_info* type = &typeid(object);
  const uint64_t identity = reinterpret_cast<uintptr_t>(type);
  detail::CastSet& set = sets[(identity * kMultiplier) >> (64 - kSetBits)];
  const detail::CastAnswer& answer = set[0].type == type ? set[0] : detail::AskAgain<T>(set, object);
  return answer.isKind ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(&object) + answer.offset) : nullptr;
}

}  // namespace tilenook
