#pragma once

#include "frame/core.h"

// The steps behind Core::Init.
namespace tilenook::StartUp {

// The last step: every manager, in the order in which they need each other.
void LoadAndInitManagers(Core& core);

}  // namespace tilenook::StartUp
