#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tilenook {

class BoosterShopController;
struct BoosterShopDataRow;

// The weekend shop beside the pre-level window: three packs for gems, renewed every twelve hours.
class BoosterShopManager : public Component {
 public:
  static constexpr int OFFER_COUNT = 3;
  static constexpr double COOLDOWN = 12;  // hours
  static constexpr const char* PATH = "DecorScene/Booster Shop/Booster Shop Controller";

  // Null for an unknown id.
  static const BoosterShopDataRow* FindPack(std::string_view id);

  // Stocks the shop and makes its carousel, the first time that the player is far enough.
  void Init();
  static bool EnoughLevel();
  bool ShouldShow() const;

  static double SecondsToRestock();
  static bool NeedToUpdateOffer();
  static void UpdateBoosterShopOfferData();
  static bool CanBuy(int slot);
  static void BoughtOffer(int slot);

  // Only from Friday to Sunday.
  void TweenInBoosterShop(Node& newParent, int index);
  void TweenOutBoosterShop();
  bool IsTweenedOut() const;

  Ref<BoosterShopController> boosterShopController;
};

}  // namespace tilenook
