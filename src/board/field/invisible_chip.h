#pragma once

#include "board/field/i_chip.h"

namespace tilenook {

// Keeps a cell occupied while something is on its way there.
class InvisibleChip final : public IChip {};

}  // namespace tilenook
