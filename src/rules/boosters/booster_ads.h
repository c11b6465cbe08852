#pragma once

#include "board/kit/behaviour_assistant.h"

namespace tilenook {

// The offer, when moves run short, of two power-ups for watching an ad. It is made once in a level.
class BoosterAds final : public BehaviourAssistant<BoosterAds> {
 public:
  static constexpr const char* kButtonTemplate = "M3/BoosterAdsButton";

  static void BuildButton(Node& node);

  // Does nothing unless the offer is due.
  void ShowBoosterAdsButton();
  void HideBoosterAdsButton();

 private:
  bool IsDue() const;
  void Watch();
  void OnBoosterAdsGranted();

  Ref<Node> boosterAdsGO;
  bool hasWatchedBoosterAds = false;
};

}  // namespace tilenook
