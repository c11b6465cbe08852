#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// A last chance for a player who gives up: moves for watching an ad, and more the more often they have lost.
class WFreeMoves : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

 private:
  void OnUpdate() override;
  void AdsGranted();
  void Quit();
};

}  // namespace tilenook
