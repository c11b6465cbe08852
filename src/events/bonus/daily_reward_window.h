#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

// The bonus window's tab that lists the daily reward items.
class DailyRewardWindow : public Component, public ButtonHandler {
 public:
  static DailyRewardWindow& Create(Node& container);

  void Show();
  void OnButtonClick(std::string_view button) override;

 private:
  Ref<Node> content;
  Ref<Node> claimAllButton;
};

}  // namespace tilenook
