#pragma once

#include <vector>

#include "decor/room/room_sprites.h"
#include "decor/tables/decor_data.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tilenook {

class Button;
class DecorSelectionItemController;
class Label;

// The variants of one category side by side, and the button "confirm". It only shows; the shop decides.
class DecorSelectionPanel : public Component {
 public:
  static DecorSelectionPanel& Create(Node& parent);

  // Keeps clear of the collection strip when that is showing.
  void Open(DecorRows variants, const RoomSprites& sprites, bool belowStrip);
  void Select(int variant, bool confirmable);
  void PlayInsufficientMoneyAnim();

  Event<int> onVariantTapped;

 private:
  void AddItem();
  void SetConfirmable(bool confirmable);
  void ButtonResizeAnimation();

  DecorRows rows;
  std::vector<Ref<DecorSelectionItemController>> decorSelectItemList;
  Ref<Label> categoryNameText;
  Ref<Button> confirmButton;
  bool plus = true;
};

}  // namespace tilenook
