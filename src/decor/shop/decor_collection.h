#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tilenook {

class RoomSprites;
class ScrollView;

// The strip of category icons through which a finished room can still be restyled.
class DecorCollection : public Component {
 public:
  static DecorCollection& Create(Node& panel);

  void Init(const RoomSprites& sprites);
  // Once every category is owned, and only if each has its icon.
  bool CanShow() const;

  Event<int> onCategoryTapped;

 private:
  void ShowArrows(float position);

  Ref<ScrollView> scrollRect;
  Ref<Node> leftArrowRT;
  Ref<Node> rightArrowRT;
  bool initialized = false;
};

}  // namespace tilenook
