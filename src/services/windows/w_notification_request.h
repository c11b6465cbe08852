#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Asks whether the game may remind the player of the daily bonus. The answer only goes to analytics.
class WNotificationRequest : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

 private:
  void OnStart() override;
};

}  // namespace tilenook
