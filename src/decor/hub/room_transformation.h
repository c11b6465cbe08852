#pragma once

#include "engine/scene/node.h"

namespace tilenook {

class DecorSceneController;
class Image;
class Label;

// The celebration of a finished room: before, planned and after, and then on to the next client.
class RoomTransformation : public Component {
 public:
  static RoomTransformation& Create(Node& canvas, DecorSceneController& hub);

  // Does nothing while it runs.
  void Begin();

 private:
  Routine ShowTransformation();
  Routine ShowBefore();
  Routine ShowPlanned();
  Routine ShowAfter();
  Routine ShowSnapshot();
  Routine PresentNextClient();
  Routine UnveilCard(int position);
  // Offers the tap, which counts only after that many seconds, and waits for it.
  Routine TakeTap(float notBefore = 0);

  Ref<DecorSceneController> hub;
  Ref<Label> caption;
  Ref<Label> tapText;
  Ref<Image> blackPanel;
  Ref<Image> shimmerDecorsBG;
  bool clicked = false;
};

}  // namespace tilenook
