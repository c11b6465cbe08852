#pragma once

#include "board/field/i_slot_content.h"

namespace tilenook {

// A content that changes what a cell does. A cell has any number, and each is hit with it.
class ISlotModifier : public ISlotContent {};

}  // namespace tilenook
