/*
 * Numbers layer names by first use, in a list that only grows.
 */
#include "engine/scene/layers.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/lists.h"

namespace tilenook::Layers {

int FromName(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  if (!Contains(names, name)) {
    // Numbers 0 to 31 fill the mask, so a 33rd name throws.
    if (Count(names) == std::numeric_limits<Mask>::digits) throw std::length_error("Too many layers");
    names.emplace_back(name);
  }
  return IndexOf(names, name);
}

}  // namespace tilenook::Layers
