#include "board/field/content_sound.h"

#include "board/scene/audio_assistant.h"
#include "board/session/session_info.h"

namespace tilenook {

void ContentSound::Play(std::string_view name) const {
  if (onlyDuringSession && !SessionInfo::IsPlaying()) return;
  const std::string* clip = clips.Find(name);
  if (clip && AudioAssistant::main) AudioAssistant::main->Shot(*clip);
}

}  // namespace tilenook
