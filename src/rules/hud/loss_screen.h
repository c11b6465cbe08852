#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

// The panel of the page "Lose": what was still missing, and the way home.
class LossScreen final : public Component, public ButtonHandler {
 public:
  static void Build(Node& parent);

  void OnButtonClick(std::string_view button) override;

 private:
  void OnEnable() override;
};

}  // namespace tilenook
