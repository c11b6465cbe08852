/*
 * Switches a panel's node on and off, with an optional clip in between. Showing activates the node
 * before its clip runs, while hiding leaves it active until the clip has ended. Each panel with a
 * running clip adds one to the shared uiAnimation, which page changes wait on.
 */
#include "board/scene/c_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/core/frame_time.h"
#include "engine/scene/node.h"

namespace tilenook {

void CPanel::SetVisible(bool visible, bool immediate) {
  if (GetNode().IsActive() == visible) return;
  if (visible) GetNode().SetActive(true);

  const std::string& clip = visible ? show : hide;
  if (!clip.empty() && !immediate && GetNode().IsActiveInHierarchy()) {
    Play(clip);
    return;
  }
  if (!clip.empty()) {
    const auto& player = GetNode().Require<ClipPlayer>();
    player.Sample(clip, player.Length(clip));
  }
  GetNode().SetActive(visible);
}

void CPanel::Play(const std::string& clip) {
  StopAllRoutines();
  StartRoutine(PlayClipRoutine(clip));
}

void CPanel::PlayClip(const std::string& clip) {
  if (!playing) Play(clip);
}

Routine CPanel::PlayClipRoutine(std::string clip) {
  const Ref player = GetNode().Require<ClipPlayer>();
  const float length = player->Length(clip);
  SetPlaying(true);
  for (float time = 0; time < length;) {
    time = std::min(time + Time::UnscaledDelta(), length);
    player->Sample(clip, time);
    co_await NextFrame();
  }
  SetPlaying(false);
  if (clip == hide) GetNode().SetActive(false);
}

// Counts only real changes: the OnDisable that follows a finished hide clip finds playing already
// false, and so does not take one off twice.
void CPanel::SetPlaying(bool isPlaying) {
  if (std::exchange(playing, isPlaying) != isPlaying) uiAnimation += isPlaying ? 1 : -1;
}

}  // namespace tilenook
