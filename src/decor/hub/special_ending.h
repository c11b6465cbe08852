#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace tilenook {

class DecorSceneController;

// Fades through black to a picture that fills the screen, and back at a tap.
Routine ShowSpecialEnding(Ref<DecorSceneController> hub, SpriteRef picture);

}  // namespace tilenook
