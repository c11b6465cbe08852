#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class Image;
class PanelController;

// Dims the room while a level loads, and lets down a card with a tip.
class LevelCover : public Component {
 public:
  static LevelCover& Create(Node& canvas);

  // Ends when the cover is in place.
  Routine Drop();
  void Lift();
  bool IsLifted() const { return isLifted; }

 private:
  float Height() const;

  Ref<Image> loadingBG;
  Ref<Node> loadingIcon;
  Ref<PanelController> loadingPanel;
  bool isLifted = false;
};

}  // namespace tilenook
