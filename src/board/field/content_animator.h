#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace tilenook {

// Plays a board object's clips by the names of its actions: "Press", "Landing", "Destroying". A template
// supplies only the clips it needs; every other name is ignored.
class ContentAnimator final : public Component {
 public:
  explicit ContentAnimator(std::vector<Clip> clips, bool ignoreTimeScale = false)
      : clips(std::move(clips)), ignoreTimeScale(ignoreTimeScale) {}

  void Play(std::string_view name);
  [[nodiscard]] Wait PlayAndWait(std::string_view name);
  // Plays it once the present clip has ended.
  void CompleteAndPlay(std::string_view name);
  bool IsPlaying() const { return player->IsPlaying(); }
  bool IsPlaying(std::string_view name) const { return Has(name) && player->IsPlaying(name); }
  void Stop(std::string_view name);
  // Ends a looping clip when its present loop ends.
  void Complete(std::string_view name);
  void RemoveClip(std::string_view name);

 private:
  void OnAttach() override;
  bool Has(std::string_view name) const;
  Routine Completing(std::string name);

  std::vector<Clip> clips;
  bool ignoreTimeScale;
  Ref<ClipPlayer> player;
};

}  // namespace tilenook
