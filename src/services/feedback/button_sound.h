#pragma once

#include "engine/scene/component.h"

namespace tilenook {

void PlayClickSound();

// Gives the button on its node the click sound.
class ButtonSound : public Component {
 protected:
  void OnStart() override;
};

}  // namespace tilenook
