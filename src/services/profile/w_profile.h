#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class CanvasGroup;

struct WProfileData {
  std::string userId;
  SpriteRef playerImage;
  std::string playerName;
  std::string playerLevel;
  SpriteRef visitSprite;
  std::string votingId;
};

// A player's card. It opens in its loading state, with the card hidden.
class WProfile : public WindowBase {
 public:
  void Build(Node& root) override;
  // Takes a WProfileData.
  void InitWithData(const std::any& data) override;
  void UpdateView(const WProfileData& data);

  Ref<CanvasGroup> containerCG;
  Ref<Node> loadingSpinner;

 private:
  WProfileData profileData;
  Ref<Image> playerImage;
  Ref<Label> playerName;
  Ref<Label> levelLabel;
  Ref<Label> levelValue;
};

}  // namespace tilenook
