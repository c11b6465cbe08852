#pragma once

#include "board/kit/behaviour_assistant.h"

namespace tilenook {

// Marks the rectangle of the interface that the board is fitted to. The board reaches a quarter beyond it.
class FieldArea final : public BehaviourAssistant<FieldArea> {
 private:
  void OnEnable() override;
};

}  // namespace tilenook
