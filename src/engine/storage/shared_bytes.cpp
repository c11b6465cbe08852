/*
 * Moves a string to the heap before viewing it, since short strings hold their characters inline.
 */
#include "engine/storage/shared_bytes.h"

namespace tilenook {

SharedBytes::SharedBytes(std::string bytes) {
  auto held = std::make_shared<const std::string>(std::move(bytes));
  this->bytes = *held;
  owner = std::move(held);
}

}  // namespace tilenook
