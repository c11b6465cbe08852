#pragma once

#include "engine/animation/clip_player.h"
#include "ui/windows/window_base.h"

namespace tilenook {

// Explains the game in three pictures: levels pay money, and money decorates.
class WCoreLoop : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  Ref<ClipPlayer> contentAnimation;
  bool isAnimating = true;
};

}  // namespace tilenook
