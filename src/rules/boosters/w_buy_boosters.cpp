/*
 * Fills one panel with a booster's offer and carries out the answer to it, either as a window or
 * as a level's own page. The caller's row goes through Fill, which settles whether this is a sale
 * or an ad offer, and the later steps read that choice from isShowingAdsOffer and boosterData. A
 * purchase or a granted ad reward ends in Grant, and each way out runs through Leave. From then on
 * isLeaving turns taps away until Fill runs again.
 */
#include "rules/boosters/w_buy_boosters.h"

#include "board/level/level_data.h"
#include "board/scene/match3_scene.h"
#include "board/scene/session_assistant.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/platform/input.h"
#include "frame/core.h"
#include "progression/amulets_manager.h"
#include "rules/boosters/i_booster.h"
#include "rules/hud/curtain.h"
#include "rules/hud/heads_up.h"
#include "rules/hud/item_counter.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/balances/global_panel_controller.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// Names the purpose under which the gems are spent. An item without a case of its own is booked as
// a hammer, so a new booster needs a case here.
GemSpending SpendingOn(AmuletID item) {
  switch (item) {
    case AmuletID::Saw: return GemSpending::BuySaw;
    case AmuletID::Scraper: return GemSpending::BuyScraper;
    case AmuletID::Shuffle: return GemSpending::BuyShuffle;
    default: return GemSpending::BuyHammer;
  }
}

}  // namespace

void WBuyBoosters::BuildStore(Node& parent) {
  Node& page = AddLevelPanel(parent, "Store", {"Store"});
  AddCurtain(page, "Curtain");
  // The static reference has to be set before Build runs, because Build asks IsStore() where to
  // put the gems panel.
  store = page.Add<WBuyBoosters>();
  store->Build(page);
}

void WBuyBoosters::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {900, 840}, .at = {0, -50}});
  titleText = Kit::TitleOf(frame);
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 115}, {740, 360}}, Surface::Inset);
  Kit::AddRays(stage, "Rays", {{}, {420, 420}});
  icon = Kit::AddIcon(stage, "Icon", {{}, {280, 280}}, "");
  amountText = Kit::AddLabel(stage, "Amount", {{170, -95}, {180, 120}}, Style::kOutlined.Sized(96));
  descText = Kit::AddLabel(frame, "Description", {{0, -135}, {740, 116}}, Style::kBody);
  buyBtn = Kit::AddButton(frame, "buy", {{0, -280}, {520, 140}}, Tone::Green);
  adsIcon = Kit::AddPicture(buyBtn->GetNode(), "Ad", {{76, 10}, {76, 76}, Anchor::kLeft},
                            "AllScene/AllScene/glyph_video");
  Node& gems = Templates::Instantiate("AllScene/Gems Panel", &root);
  gems.Require<GlobalPanelController>().isAboveBlackBG = true;
  // A level has no row of balances for it to join, and a wide screen puts the level's title in that row's
  // place.
  if (IsStore() || SessionAssistant::main) CoverLevelTitle(gems);
}

void WBuyBoosters::InitWithData(const std::any& data) {
  // The cast throws std::bad_any_cast if the data holds another type, and dataRow must not be
  // null, as it is dereferenced below.
  const auto& offer = std::any_cast<const BuyBoosterData&>(data);
  windowCloseAction = offer.closeAction;
  Fill(*offer.dataRow, offer.showAds);
}

void WBuyBoosters::UpdateData(const IBooster& selected, bool adsOffer) {
  Fill(BoosterRow(selected.itemID), adsOffer);
}

// Reads boosterData, so it can be asked only after Fill has stored a row.
bool WBuyBoosters::CanOfferAd() const {
  return boosterData->Id() == AmuletID::Hammer &&
         WrapperClass::IsAdReady(AdsID::Helper, AdsTarget::HammerBooster);
}

void WBuyBoosters::Fill(const BoosterDataRow& row, bool adsOffer) {
  // Only the address is kept, so the row must outlive the offer. It is set first because
  // CanOfferAd() looks at it two lines below.
  boosterData = &row;
  isLeaving = false;
  // A request for an ad offer is no promise: if the booster is not the hammer, or no ad is ready,
  // the panel falls back to the normal sale.
  isShowingAdsOffer = adsOffer && CanOfferAd();

  const std::string name = Core::Instance().amuletsManager->GetName(row.Id());
  icon->sprite = Kit::IconSprite(row.sprite);
  titleText->Show(name);
  // The ad offer shows x1 whatever the pack size, which matches the Grant(1) in OnAdsWatched.
  amountText->Show("x" + Utilities::AddCommas(isShowingAdsOffer ? 1 : row.amount));
  adsIcon->GetNode().SetActive(isShowingAdsOffer);
  if (isShowingAdsOffer) {
    descText->Show(
        FillPhrase(GetTranslationText("watch_short_ad", "Watch a short ad for a free {0}?"), name));
    buyBtn->label->Show(GetTranslationText("watch"));
  } else {
    // The key is built from the row's name in lower case: "Saw" gives "booster_saw_desc". The
    // row's own description is passed along as the second argument.
    descText->Show(GetTranslationText("booster_" + ToLower(row.name) + "_desc", row.description));
    buyBtn->label->Show(FillPhrase(GetTranslationText("buy_for", "Buy {0}"),
                                   Utilities::GetIcon("gem") + " " + Utilities::AddCommas(row.price)));
  }
  UpdateView();
}

void WBuyBoosters::UpdateView() {
  const bool affordable = Core::Instance().gemsManager->HasAmount(boosterData->price);
  // The tone is only a hint. A red button still takes taps, and Buy leaves the decision to
  // TrySubtract.
  buyBtn->SetTone(isShowingAdsOffer ? Tone::Yellow : affordable ? Tone::Green : Tone::Red);
}

void WBuyBoosters::OnUpdate() {
  // These checks come before ConsumeBack, so that the page does not swallow a back press while
  // input is blocked or a window is active.
  if (!IsStore() || Core::Instance().BlockInput() || Windows().CurrentActiveWindow()) return;
  if (Input::ConsumeBack()) OnButtonClick("close");
}

void WBuyBoosters::OnButtonClick(std::string_view button) {
  // Without this a second tap on "buy" during the fade would charge for another pack.
  if (isLeaving) return;
  PlayClickSound();
  if (button == "close") Decline();
  if (button == "buy") Buy();
}

void WBuyBoosters::Decline() {
  Leave();
  // Declining a hammer sale brings up the ad offer as a follow-up window. Declining that one ends
  // there, because isShowingAdsOffer is then true.
  if (CanOfferAd() && !isShowingAdsOffer) {
    Windows().ShowWindow(kPath, BuyBoosterData{.dataRow = boosterData, .showAds = true});
  }
}

void WBuyBoosters::Buy() {
  if (isShowingAdsOffer) {
    // The callback is set before the ad starts, and the hammer is granted there and not on the
    // tap, so an ad without a reward gives nothing.
    WrapperClass::OnRewardGranted = IfAlive([this] { OnAdsWatched(); });
    WrapperClass::ShowAd(AdsID::Helper, AdsTarget::HammerBooster);
    return;
  }
  const BoosterDataRow& row = *boosterData;
  // Payment comes before the grant. If it fails, nothing is given and the panel stays open.
  if (!Core::Instance().gemsManager->TrySubtract(row.price, SpendingOn(row.Id()), true)) return;
  Grant(row.amount);
  WrapperClass::LogEvent("Buy Boosters", {{"Boosters", row.name}});
}

void WBuyBoosters::OnAdsWatched() {
  Grant(1);
  WrapperClass::LogEvent("Watch Ads BoosterHammer");
  LevelData::AddLevelSpendingData(LevelSpendingType::HammerAds, 1);
}

void WBuyBoosters::Grant(int amount) {
  Core::Instance().amuletsManager->IncreaseCurrentAmuletOwned(boosterData->Id(), amount);
  Audio::PlaySound("Sounds/SFX/purchase");
  ItemCounter::RefreshAll();
  Leave();
}

// Only the page has interrupted a level. The window may stand in the hub, or over a level that has ended.
void WBuyBoosters::Leave() {
  isLeaving = true;
  if (IsStore()) {
    SessionAssistant::main->Continue();
  } else {
    CloseWindow();
  }
}

}  // namespace tilenook
