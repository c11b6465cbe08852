#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

class CanvasGroup;
class ProgressBar;
class RewardView;

// The prestige window's panel for the prize that buying every variant of the room earns. Its button claims
// the prize or, until then, leads to the shop.
class AllDecorPrestige : public Component {
 public:
  static AllDecorPrestige& Add(Node& parent, Vec2 at);

  void Shine(float seconds);

 private:
  void OnCreate() override;
  void ShowPrize();
  void SetToClaimButton();
  void OnButtonClicked();
  void ShowDecorItem();
  void OnClaimButtonClick();

  Ref<Node> allDecorBoughtGO;
  Ref<Label> descText;
  Ref<ProgressBar> fillBar;
  Ref<RewardView> prize;
  Ref<Image> clearIcon;
  Ref<KitButton> claimButton;
  Ref<CanvasGroup> claimCG;
};

}  // namespace tilenook
