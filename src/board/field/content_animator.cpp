/*
 * Passes requests on to a ClipPlayer that is added when the component is attached, after checking
 * that the clip is in the list.
 */
#include "board/field/content_animator.h"

#include "engine/scene/node.h"

namespace tilenook {
namespace {

// A loop counts as just begun for this long.
constexpr float kLoopStart = 0.1f;

}  // namespace

void ContentAnimator::OnAttach() {
  player = GetNode().Add<ClipPlayer>(clips);
  player->unscaled = ignoreTimeScale;
}

bool ContentAnimator::Has(std::string_view name) const {
  return std::ranges::find(clips, name, &Clip::Name) != clips.end();
}

void ContentAnimator::Play(std::string_view name) {
  if (Has(name)) player->Play(name);
}

Wait ContentAnimator::PlayAndWait(std::string_view name) {
  Play(name);
  // The wait outlasts this call, so it keeps its own copy of the name and a Ref that ends it if
  // the component goes. An unknown name ends it at once.
  return WaitWhile([self = Ref(this), name = std::string(name)] { return self && self->IsPlaying(name); });
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
  if (Has(name)) player->Queue(name);
}

void ContentAnimator::Stop(std::string_view name) {
  if (IsPlaying(name)) player->Stop();
}

void ContentAnimator::Complete(std::string_view name) {
  if (IsPlaying(name)) StartRoutine(Completing(std::string(name)));
}

Routine ContentAnimator::Completing(std::string name) {
  // For a clip of 1 s, 2.95 s elapsed leaves 0.95 and waits; 3.02 leaves 0.02 and ends.
  while (IsPlaying(name) && std::fmod(player->Elapsed(), player->Length(name)) > kLoopStart)
    co_await NextFrame();
  if (!IsPlaying(name)) co_return;
  player->SetElapsed(0);
  player->Stop();
}

void ContentAnimator::RemoveClip(std::string_view name) {
  // From then on Stop and Complete ignore the name too, even if that clip is playing.
  std::erase_if(clips, [name](const Clip& clip) { return clip.Name() == name; });
}

}  // namespace tilenook
