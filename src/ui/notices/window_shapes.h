#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "ui/notices/block_click.h"
#include "ui/windows/window_base.h"

// Starting points for new windows and their data. No screen opens any of them.
namespace tilenook {

struct ShopDataRow;

// The smallest window: a frame that closes.
class WTEMPLATE : public WindowBase {
 public:
  void Build(Node& root) override;
};

// The smallest record read from XML: <TEMPLATE><product><name>...</name></product></TEMPLATE>.
struct TEMPLATE {
  struct Product {
    std::string name;
  };

  // From the text resource "XMLs/" + path; none when that does not describe one.
  static std::optional<TEMPLATE> Load(const std::string& path);
  static std::optional<TEMPLATE> Read(std::string_view xml);

  Product product;
};

class CouponShopItemController : public Component, public IBlockClick {};

class WCouponShop : public WTEMPLATE, public IBlockClick {
 public:
  DateTime blackFridayStartDate{2019, 11, 29};
  std::vector<const ShopDataRow*> shopDataRows;
  float tweenDuration = 0.25f;
};

}  // namespace tilenook
