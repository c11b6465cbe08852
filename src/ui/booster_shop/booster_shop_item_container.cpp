/*
 * Builds the card of one pack and sells it: Build lays out the picture, the rewards and the buy
 * button, and a tap on that button runs Buy. Buy takes the gems first, then hands over the items
 * and marks the slot as bought. The card keeps no sold state of its own; UpdateView reads it from
 * BoosterShopManager by slot, so it has to run again when the stock or the gems change.
 */
#include "ui/booster_shop/booster_shop_item_container.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "services/analytics/wrapper_class.h"
#include "services/tables/booster_shop_data.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/level/w_head_start_booster.h"

namespace tilenook {
namespace {

// The label, the colour and the charge share this rounding, so the price shown is the price taken.
int PriceOf(const BoosterShopDataRow& pack) { return RoundToInt(pack.price); }

// A lone item floats over its shadow.
void ActivateSingleMode(Node& item) {
  Image& shadow = Kit::AddPicture(item, "Shadow", {{0, -92}, {190, 190}}, "AllScene/AllScene/soft_glow");
  shadow.color = Palette::kPlum.WithAlpha(0.5f);
  shadow.GetNode().SetLocalScale({1, 0.25f});
  // First among the siblings, so that it is drawn behind the icon.
  shadow.GetNode().SetAsFirstSibling();
  item.SetLocalScale(1.4f);
  item.Add<ClipPlayer>()
      .Add(Clip("BoosterShopSingleItem").Y("Icon", {{0, 14}, {0.9f, 36}, {1.8f, 14}}).Looping())
      .playOnEnable = true;
}

void AddItems(Node& grid, const std::vector<RegularData>& rewards) {
  const size_t count = rewards.size();
  // Three small cells in a row take 3 * 102 + 2 * 2 = 310 of the group's 316 units, two medium
  // ones 2 * 146 + 2 = 294.
  const Vec2 cell(count == 1 ? 200.0f : (count <= 4 ? 146.0f : 102.0f));
  grid.Add<GridLayout>(cell, Vec2{2, 6});
  for (const RegularData& reward : rewards) {
    RewardView& item = Kit::AddReward(grid, reward.name, {.size = cell});
    item.Show(reward);
    // Replaces the bare amount that Show has just set: "3" becomes "x3".
    item.amount->Show("x" + reward.AmountString());
    if (count == 1) ActivateSingleMode(item.GetNode());
  }
}

}  // namespace

void BoosterShopItemContainer::Build(Node& strip, const BoosterShopDataRow& pack, int slot) {
  strip.AddChild("Offer " + std::to_string(slot), [&](Node& node) {
    node.GetRect().SetSize({kWidth, kHeight});
    auto& card = node.Add<BoosterShopItemContainer>();
    // The card keeps a pointer, so the row must outlive it.
    card.data = &pack;
    card.currentIndex = slot;
    Node& face =
        Kit::AddPicture(node, "Card", {{0, 66}, {350, 374}}, "AllScene/AllScene/deal_stall").GetNode();
    AddItems(Kit::AddGroup(face, "Items", {{0, -4}, {316, 330}}), Utilities::ParseRegular(pack.items));
    card.buyButton =
        Kit::AddButton(node, "buy", {{0, -190}, {310, 124}}, Tone::Green, {}, [&card] { card.Buy(); });
    // Comes last, because it writes to buyButton.
    card.UpdateView();
  });
}

void BoosterShopItemContainer::UpdateView() {
  const bool isForSale = BoosterShopManager::CanBuy(currentIndex);
  buyButton->interactable = isForSale;
  // A pack that costs too much is red but can still be tapped; Buy then sends the window its close
  // click.
  buyButton->SetTone(isForSale && Core::Instance().gemsManager->HasAmount(PriceOf(*data)) ? Tone::Green
                                                                                          : Tone::Red);
  if (isForSale) {
    buyButton->label->Show(Utilities::AddCommas(PriceOf(*data)) + " " + Utilities::GetIcon("gem"));
  } else {
    buyButton->label->Show(Phrase("bought", "Bought"));
  }
}

void BoosterShopItemContainer::Buy() {
  if (!BoosterShopManager::CanBuy(currentIndex)) return;
  auto* window = Scene::FindComponent<WHeadStartBooster>();
  // On failure the slot stays for sale and no items are given.
  if (!Core::Instance().gemsManager->TrySubtract(PriceOf(*data), GemSpending::BoosterShop, true)) {
    if (window) window->OnButtonClick("close");
    return;
  }
  Audio::PlaySound("Sounds/SFX/purchase");
  Utilities::AddRegular(Utilities::ParseRegular(data->items), true, GetNode().Position());
  BoosterShopManager::BoughtOffer(currentIndex);
  if (window) window->UpdateView();
  UpdateView();
  WrapperClass::LogEvent("shop_" + data->id);
}

}  // namespace tilenook
