#pragma once

#include <cstdint>
#include <string_view>

// Node layers sort colliders into groups for picking. They have nothing to do with drawing order.
namespace tilenook::Layers {

using Mask = uint32_t;
inline constexpr Mask kAll = ~Mask{0};
inline constexpr int kDefault = 0;

// The number of a layer; a new name gets the next of 32. "Default" is kDefault.
int FromName(std::string_view name);

constexpr Mask MaskOf(int layer) { return Mask{1} << layer; }
inline Mask MaskOf(std::string_view name) { return MaskOf(FromName(name)); }

}  // namespace tilenook::Layers
