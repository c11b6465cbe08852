#pragma once

namespace tilenook {

// Fills the board's registry (see Content) from one list for each area.
void RegisterBoardTemplates();

}  // namespace tilenook
