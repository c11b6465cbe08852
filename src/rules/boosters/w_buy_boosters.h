#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class IBooster;
struct BoosterDataRow;

struct BuyBoosterData {
  const BoosterDataRow* dataRow = nullptr;
  Action closeAction;
  bool showAds = false;
};

// Sells a pack of one booster for gems, or gives a hammer for an ad. It is both the window
// "Decor/WBuyBoosters" and the panel of a level's page "Store".
class WBuyBoosters final : public WindowBase {
 public:
  static constexpr const char* kPath = "Decor/WBuyBoosters";
  static inline Ref<WBuyBoosters> store;  // the one on the page

  static void BuildStore(Node& parent);

  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void UpdateData(const IBooster& selected, bool adsOffer);
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override { Invoke(windowCloseAction); }

 private:
  void OnUpdate() override;
  bool IsStore() const { return store == this; }
  bool CanOfferAd() const;
  void Fill(const BoosterDataRow& row, bool adsOffer);
  void UpdateView();
  void Decline();
  void Buy();
  void OnAdsWatched();
  void Grant(int amount);
  void Leave();

  Ref<Image> icon;
  Ref<Image> adsIcon;
  Ref<Label> titleText;
  Ref<Label> amountText;
  Ref<Label> descText;
  Ref<KitButton> buyBtn;

  const BoosterDataRow* boosterData = nullptr;
  Action windowCloseAction;
  bool isShowingAdsOffer = false;
  bool isLeaving = false;  // the page can still be tapped while it fades
};

}  // namespace tilenook
