#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

namespace tilenook {

class ScrollView;

// The weekend shop's carousel: a card for each pack, page dots and the time to the next stock. It outlives
// scenes and counts down also while it is out of sight.
class BoosterShopController : public Component {
 public:
  static void Build(Node& node);

  // Shows the saved stock.
  void Init();
  void TweenIn();
  void TweenOut(Action onComplete = {});
  bool IsTweenedOut() const { return !body->IsActive(); }
  int CurrentScrollIndex() const;

 private:
  void SlideTo(float x, Action onComplete);
  void ShowPrices();
  void UpdateCooldown();
  void UpdateIndicators();
  void ScrollTo(int index);
  Routine RefreshOfferCor();

  Ref<Node> body;  // off while the carousel is out
  Ref<ScrollView> scrollRect;
  Ref<Label> timeText;
  Ref<Label> gemsText;
  std::vector<Ref<Image>> allIndicatorImage;
  Tween slide;
  int autoScrollCounter = 0;
  bool isShowing = false;
};

}  // namespace tilenook
