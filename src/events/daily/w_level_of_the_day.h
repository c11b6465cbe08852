#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class LossMarks;

// Today's rewards and chances, and the way into the level. After three losses it sells more chances.
class WLevelOfTheDay : public WindowBase {
 public:
  static constexpr int RESET_GEM = 30;

  // Over the hub, with its interface out.
  static void Open();

  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  void OnCreate() override;
  void AddButtons(Node& frame);
  void AddCheatRow(Node& frame);
  void ShowRewards();
  void Refresh();
  void ShowPlayButton(bool playable, bool failed);
  void Play();
  void BuyChances();
  void OfferAd();
  void GrantChance();

  Ref<Image> characterImage;
  Ref<Label> dayText;
  Ref<Node> rewardRow;
  Ref<LossMarks> lossMarks;
  Ref<Label> timeLeftText;
  Ref<KitButton> playButton;
  Ref<Node> adsButton;
  Ref<Node> lockIcon;
  Ref<Label> cheatElementText;
};

}  // namespace tilenook
