#pragma once

#include "engine/tween/tween.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {

// An ad service whose ads are always ready, show nothing, and are watched to the end half a second later.
class StandInAds : public AdService {
 public:
  static constexpr float kSeconds = 0.5f;

  bool IsReady(AdsID /*id*/) const override { return true; }

  void Show(AdsID id) override {
    const char* placement = id == AdsID::Interstitial ? "Interstitial" : "Rewarded";
    DelayedCall(kSeconds, [placement] { WrapperClass::OnRewardGrantedHandler(placement); })
        .Unscaled()
        .SetId("global");
  }
};

}  // namespace tilenook
