#include "board/field/content_sound.h"

#include <vector>

#include "board/scene/audio_assistant.h"
#include "board/session/session_info.h"

namespace tilenook {
namespace {

// Every map of sounds given so far, one of each; templates give only a few. Never freed, as static objects
// die in any order.
std::shared_ptr<const ContentSound::Map> Shared(ContentSound::Map clips) {
  static auto& known = *new std::vector<std::shared_ptr<const ContentSound::Map>>;
  for (const auto& map : known) {
    if (*map == clips) return map;
  }
  return known.emplace_back(std::make_shared<const ContentSound::Map>(std::move(clips)));
}

}  // namespace

ContentSound::ContentSound(Map clips, bool onlyDuringSession)
    : clips(Shared(std::move(clips))), onlyDuringSession(onlyDuringSession) {}

void ContentSound::Play(std::string_view name) const {
  if (onlyDuringSession && !SessionInfo::IsPlaying()) return;
  const std::string* clip = clips->Find(name);
  if (clip && AudioAssistant::main) AudioAssistant::main->Shot(*clip);
}

}  // namespace tilenook
