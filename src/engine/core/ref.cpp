/*
 * Throws the std::logic_error raised when a dead Ref is dereferenced.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace tilenook {

void ThrowDeadRef() { throw std::logic_error("Use of a reference to a missing or destroyed object"); }

}  // namespace tilenook
