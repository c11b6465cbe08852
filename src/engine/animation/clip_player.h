#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tilenook {

// Plays one of its clips at a time on its node. A name that it does not have throws; ask Has first
// where a clip is optional. Disabling it or its node stops playback.
class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  explicit ClipPlayer(std::vector<Clip> clips) : clips(std::move(clips)) {}

  // Replaces a clip of the same name. The first clip is the default one.
  ClipPlayer& Add(const Clip& clip);
  bool Has(std::string_view name) const;
  float Length(std::string_view name) const { return Find(name).Length(); }
  const std::string& DefaultClip() const { return clips.at(0).Name(); }

  // Starts from the beginning, shows the first pose at once and forgets the queue. A clip that is cut
  // short is put in its last pose first, so that nothing is left half-way.
  void Play(std::string_view name);
  void Play() { Play(DefaultClip()); }
  // Plays it after what is playing or queued; a looping clip gives way at the end of its loop.
  void Queue(std::string_view name);
  // Leaves the pose as it is.
  void Stop();

  bool IsPlaying() const { return playing && IsActiveAndEnabled(); }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentClip() == name; }
  [[nodiscard]] Wait WaitWhilePlaying() const;

  // The clip last started, also once it has ended; empty before the first.
  const std::string& CurrentClip() const { return current.Name(); }
  // Seconds into the current clip. They count on through its loops.
  float Elapsed() const { return elapsed; }
  void SetElapsed(float seconds);
  // Elapsed over length: 1 when the clip has ended.
  float NormalizedTime() const { return current.Length() > 0 ? elapsed / current.Length() : 1; }

  // Shows a pose without playing.
  void Sample(std::string_view name, float seconds) const { Find(name).Sample(GetNode(), seconds); }

 private:
  // An update of a player that has nothing to play reads no more than this.
  bool playing = false;

 public:
  float speed = 1;                // not below 0
  bool unscaled = false;          // ignores the time scale
  bool playOnEnable = false;      // the default clip
  Event<std::string> onFinished;  // with the clip's name; not for one that was stopped or cut short

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  const Clip& Find(std::string_view name) const;
  void Start(Clip clip);
  float EndTime() const;
  void Finish();

  std::vector<Clip> clips;
  std::vector<Clip> queue;
  Clip current{""};
  float elapsed = 0;
  float calledUpTo = 0;
  int playback = 0;  // changes with every start and stop, which a clip's own calls may cause
};

}  // namespace tilenook
