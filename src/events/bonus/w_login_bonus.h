#pragma once

#include <optional>

#include "events/bonus/login_calendar.h"
#include "ui/kit/buttons.h"

namespace tilenook {

// The bonus window's tab with the login calendar.
class WLoginBonus : public Component, public ButtonHandler {
 public:
  static WLoginBonus& Create(Node& container);

  bool CanClaimBonus() const { return today.has_value(); }
  void OnButtonClick(std::string_view button) override;

 private:
  void AddDays();
  void ShowReminder();
  void OnClaimBonus();
  void OnClaimFreeGems();
  void AdsGranted();

  std::optional<LoginDay> today;  // while it is unclaimed
  Ref<Node> todaySlot;
  Ref<Node> claimBtn;
  Ref<Node> adsButton;
  Ref<Node> reminder;
};

}  // namespace tilenook
