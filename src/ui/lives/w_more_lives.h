#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Shows the lives and when the next one comes, and sells a refill.
class WMoreLives : public WindowBase {
 public:
  static constexpr int REFILL_COST = 30;

  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateView();
  void Refill();

  Ref<Image> lifeIcon;
  Ref<Label> livesText;
  Ref<Label> unlimitedText;
  Ref<Label> descText;
  Ref<KitButton> refillButton;
};

}  // namespace tilenook
