#pragma once

#include "engine/core/action.h"

namespace tilenook {

// What the window "Title/WChangeName" is opened with.
struct WChangeNameData {
  Action completeAction;      // Once the window has closed with a name.
  bool startOnClose = false;  // Presses the title's Play button then.
};

}  // namespace tilenook
