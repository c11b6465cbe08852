/*
 * Advances one clip at a time, shows its pose and runs the calls that playback passes. Start makes
 * a clip current, OnUpdate moves the clock, and Finish goes on to the queue. Hooks and calls may
 * start or stop clips in the middle of an update, so OnUpdate compares `playback` with its value
 * at the outset before it goes on.
 */
#include "engine/animation/clip_player.h"

#include <limits>
#include <stdexcept>

#include "engine/core/frame_time.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

// Sums of frame times fall a hair short of round lengths, which must not cost a frame.
constexpr float kSlack = 1e-4f;

auto Named(std::string_view name) {
  return [name](const Clip& clip) { return clip.Name() == name; };
}

}  // namespace

ClipPlayer& ClipPlayer::Add(const Clip& clip) {
  if (!Has(clip.Name())) clips.push_back(clip);
  // Replaces in place, so the default clip keeps its first position.
  std::replace_if(clips.begin(), clips.end(), Named(clip.Name()), clip);
  return *this;
}

bool ClipPlayer::Has(std::string_view name) const {
  return std::any_of(clips.begin(), clips.end(), Named(name));
}

const Clip& ClipPlayer::Find(std::string_view name) const {
  const auto found = std::find_if(clips.begin(), clips.end(), Named(name));
  if (found == clips.end())
    throw std::invalid_argument(GetNode().Path() + " has no clip " + std::string(name));
  return *found;
}

void ClipPlayer::Play(std::string_view name) {
  // A copy, since hooks run by the sample below may change the list.
  Clip clip = Find(name);
  if (playing && CurrentClip() != name) current.Sample(GetNode(), current.Length());
  queue.clear();
  Start(std::move(clip));
}

void ClipPlayer::Queue(std::string_view name) {
  if (playing) {
    queue.push_back(Find(name));
  } else {
    Play(name);
  }
}

void ClipPlayer::Stop() {
  playing = false;
  queue.clear();
  ++playback;
}

Wait ClipPlayer::WaitWhilePlaying() const {
  return WaitWhile([self = Ref<const ClipPlayer>(this)] { return self && self->IsPlaying(); });
}

void ClipPlayer::SetElapsed(float seconds) {
  // Moves both marks, so calls that the jump skips are not run.
  elapsed = calledUpTo = seconds;
  current.Sample(GetNode(), elapsed);
}

void ClipPlayer::Start(Clip clip) {
  current = std::move(clip);
  playing = true;
  ++playback;
  elapsed = 0;
  calledUpTo = -1;  // a call at time 0 is still to come
  current.Sample(GetNode(), 0);
}

void ClipPlayer::OnEnable() {
  if (playOnEnable && !playing && !clips.empty()) Play();
}

float ClipPlayer::EndTime() const {
  if (!current.IsLooping()) return current.Length();
  // A loop with a successor ends at the next whole loop: at 5 seconds into a clip of length 2,
  // that is 6.
  return queue.empty() ? std::numeric_limits<float>::max()
                       : (std::floor(NormalizedTime()) + 1) * current.Length();
}

void ClipPlayer::OnUpdate() {
  if (!playing) return;
  const int thisPlayback = playback;
  const float end = EndTime();
  elapsed += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
  const bool isOver = elapsed + kSlack >= end;
  if (isOver) elapsed = end;

  // Most clips have no calls, and every player asks in every frame: this saves the asking.
  const float calledFrom = std::exchange(calledUpTo, elapsed);
  const auto calls = current.HasCalls() ? current.CallsBetween(calledFrom, elapsed, isOver)
                                        : std::vector<std::function<void(Node&)>>{};
  // The end of a loop needs Length() here, as an elapsed 6 with length 2 would wrap to the first
  // pose.
  RunGuarded([&] { current.Sample(GetNode(), isOver ? current.Length() : elapsed); });
  for (const auto& call : calls) {
    // A call that starts or stops a clip cancels the calls after it.
    if (playback == thisPlayback) RunGuarded([&] { call(GetNode()); });
  }
  if (isOver && playback == thisPlayback) Finish();
}

void ClipPlayer::Finish() {
  const std::string finished = CurrentClip();
  playing = false;
  if (!queue.empty()) {
    Clip next = queue.front();
    queue.erase(queue.begin());
    Start(std::move(next));
  }
  // Raised after the next clip has started, so a listener's own Play replaces that clip.
  onFinished.Raise(finished);
}

}  // namespace tilenook
