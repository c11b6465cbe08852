#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace tilenook {

class ISlotContent;
class TargetCounter;

// Flies a picture of the item to the counter, then calls `onArrival`. Without an effect or a counter that
// happens at once.
void FlyToCounter(const std::string& effectName, const ISlotContent& item, const Ref<TargetCounter>& counter,
                  Action onArrival);

}  // namespace tilenook
