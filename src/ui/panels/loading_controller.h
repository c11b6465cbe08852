#pragma once

#include "engine/scene/component.h"

namespace tilenook {

class ClipPlayer;
class Label;

// The screen that covers every scene change.
class LoadingController : public Component {
 public:
  static void Build(Node& node);

  void playAnimIn();
  void playAnimOut();
  bool IsAnimating() const;

 private:
  Ref<ClipPlayer> animationController;
  Ref<Label> loadingText;
};

}  // namespace tilenook
