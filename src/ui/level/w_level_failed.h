#pragma once

#include "ui/level/level_page.h"

namespace tilenook {

class MovesOffer;

// The page "Lose": sells five more moves, dearer and with more power-ups each time, or lets the player give
// up.
class WLevelFailed : public LevelPage {
 public:
  static int GetCost(int currentTier);

  void Build(Node& root) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override { PressOnBackKey("giveup"); }
  void Press(std::string_view button) override;
  void PlayOn();
  void GiveUp();

  Ref<Label> title;
  Ref<MovesOffer> offer;
  Ref<KitButton> playOnBtn;
  Ref<Node> weeklyEventWarning;
  int tier = 0;
  bool blockClick = false;
};

}  // namespace tilenook
