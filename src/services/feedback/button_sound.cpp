/*
 * Plays one fixed click sound, called directly or through a subscription made when the button's
 * component starts.
 */
#include "services/feedback/button_sound.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace tilenook {

void PlayClickSound() { Audio::PlaySound("Sounds/SFX/button_click"); }

void ButtonSound::OnStart() { GetNode().Require<Button>().onClick.Subscribe(*this, PlayClickSound); }

}  // namespace tilenook
