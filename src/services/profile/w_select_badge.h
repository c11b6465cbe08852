#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class RecyclingList;

using BadgeCallback = std::function<void(SpriteRef)>;

// A scrolling list of badges. The one tapped goes to the opener once the window has closed.
class WSelectBadge : public WindowBase {
 public:
  void Build(Node& root) override;
  // Takes a BadgeCallback.
  void InitWithData(const std::any& data) override;

 private:
  void BuildCell(Node& cell);

  std::vector<SpriteRef> sprites;
  Ref<RecyclingList> badgeScrollView;
  BadgeCallback OnBadgeSelected;
};

}  // namespace tilenook
