#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Suggests a head-start booster, whose table row (a pointer) is its data. The retry window follows.
class WUseBoosterOffer : public WindowBase {
 public:
  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  Ref<Image> icon;
  Ref<Label> effect;
};

}  // namespace tilenook
