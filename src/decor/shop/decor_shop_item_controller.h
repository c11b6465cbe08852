#pragma once

#include "decor/tables/decor_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace tilenook {

class ClipPlayer;

// The bubble over a category that is for sale: its icon, its price, and a mark when the player can pay it.
class DecorShopItemController : public Component {
 public:
  static DecorShopItemController& Create(Node& parent, DecorRowRef row, SpriteRef icon, Action clickAction);

  void Show();
  // It is switched off once it has shrunk away.
  void Hide();
  bool IsAffordable() const;

 private:
  void Build(SpriteRef icon);
  void UpdateDirectionAndPosition();

  DecorRowRef decorData;
  Ref<Node> notif;
  Ref<Node> arrow;
  Ref<ClipPlayer> bubbleAnimation;
};

// What prices are shown in: money, or coupons in a seasonal room.
std::string_view DecorCurrencyIcon();

}  // namespace tilenook
