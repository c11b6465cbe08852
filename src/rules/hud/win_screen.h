#pragma once

#include <string_view>

#include "ui/kit/buttons.h"

namespace tilenook {

class ClipPlayer;
class CustomResult;

// What the player sees after a won level: the star, what was earned, and the way home.
class WinScreen final : public Component, public ButtonHandler {
 public:
  static WinScreen& Build(Node& parent);

  // Darkens the scene. Nothing can be tapped until AllowLeaving.
  void Open();
  void PlayStar();
  // In the star's place, for a level of the day.
  void PlayCustomResult();
  // An icon of the rewards' sheet with an amount.
  void ShowEarned(std::string_view icon, int amount);
  // Puts two buttons in place of the tap anywhere: go home, or watch an ad to earn the money twice.
  void OfferDouble(int coins);
  // Moves the result to the left of a quest's view.
  void MakeWay();
  void AllowLeaving();

  void OnButtonClick(std::string_view button) override;

  Ref<Button> quitBlackBG;
  Ref<ClipPlayer> starAnimation;
  Ref<CustomResult> customResult;
  Ref<Label> earnedText;
  Ref<Label> completeInfoText;
  Ref<Node> buttonsContainerRT;
  Ref<Button> decorButton;
  Ref<Button> watchAdsButton;

 private:
  void PayAgain();

  int offeredCoins = 0;
};

}  // namespace tilenook
