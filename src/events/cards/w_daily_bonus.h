#pragma once

#include <string>
#include <vector>

#include "events/cards/card_deck.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class BonusCard;

// Once a day: pick a card and win what it hides. An ad buys another pick. It closes by itself after the
// claim.
class WDailyBonus : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnWindowClosed() override;
  void OnButtonClick(std::string_view button) override;

 private:
  void OnStart() override;
  void OnCardClick(BonusCard& card);
  bool CanOfferAd() const;
  void WatchAd();
  void AdsGranted();
  void Claim();
  Routine TurnTheRest();

  std::vector<Ref<BonusCard>> cardItems;
  Ref<Node> adsButton;
  Ref<Node> claimButton;
  Ref<Node> infoText;

  CardDeck deck;
  std::vector<std::string> itemGotString;
  int clickCount = 1;  // picks left
  int totalAdsWatched = 0;
  bool prizeClaimed = false;
};

}  // namespace tilenook
