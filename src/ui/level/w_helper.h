#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

struct WHelperData {
  std::string spriteName;  // an icon, or else a window sprite
  std::string description;
  Action acceptedAction;  // once the ad has been watched
  Action declinedAction;  // when the window closes otherwise
};

// Offers any reward for watching an ad.
class WHelper : public WindowBase {
 public:
  void Build(Node& root) override;
  void InitWithData(const std::any& helperData) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override { Invoke(data.declinedAction); }

 private:
  void OnBonusGranted();

  Ref<Image> itemImage;
  Ref<Label> descText;
  WHelperData data;
};

}  // namespace tilenook
