#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

struct BoosterShopDataRow;

// The card of one pack in the weekend shop.
class BoosterShopItemContainer : public Component {
 public:
  static constexpr float kWidth = 360;
  static constexpr float kHeight = 510;

  static void Build(Node& strip, const BoosterShopDataRow& pack, int slot);
  void UpdateView();

 private:
  void Buy();

  const BoosterShopDataRow* data = nullptr;
  int currentIndex = 0;
  Ref<KitButton> buyButton;
};

}  // namespace tilenook
