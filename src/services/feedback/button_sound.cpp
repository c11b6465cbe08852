#include "services/feedback/button_sound.h"

#include "engine/audio/audio.h"

namespace tilenook {

void PlayClickSound() { Audio::PlaySound("Sounds/SFX/button_click"); }

}  // namespace tilenook
