/*
 * Runs the decor shop of the current room, from the bubbles over unowned categories to the
 * purchase. Init groups the room's buyable rows by category; tapping a bubble opens the selection
 * panel, each choice is previewed in the room, and confirming uses or buys it. Closing the panel
 * puts the variant in use back into the room, so a purchase must be recorded as in use before
 * that. One routine handle serves both showing and hiding the bubbles, so starting either stops
 * the other. Bubbles are made when first needed and then kept by category.
 */
#include "decor/shop/decor_shop_manager.h"

#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/room/decor_controller.h"
#include "decor/shop/decor_collection.h"
#include "decor/shop/decor_selection_panel.h"
#include "decor/shop/decor_shop_item_controller.h"
#include "decor/tables/client_room_data.h"
#include "frame/core.h"
#include "frame/device/device_change.h"
#include "progression/dialogue/dialogue_channels.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/balances/currency_managers.h"
#include "ui/panels/panel_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kBubbleInterval = 0.05f;

CoinsManager& Money() { return *Core::Instance().coinsManager; }
bool IsSeasonal() { return ClientRoomData::Instance().isSeasonalRoom; }

bool IsOwned(const DecorDataRow& row) {
  return Decor().IsOwned(row.roomIdx, row.categoryIdx, row.variantIdx);
}
bool IsUnlocked(const DecorDataRow& row) {
  return Decor().IsUnlocked(row.roomIdx, row.categoryIdx, row.variantIdx);
}
// Affordability follows the price that the decor manager works out, not the list price in the row.
bool IsAffordable(const DecorDataRow& row) { return Money().HasAmount(Decor().GetDecorPrice(row)); }

void LogPurchase(const DecorDataRow& row) {
  WrapperClass::LogEvent(
      IsSeasonal() ? "Buy Seasonal Decor" : "Buy Decor",
      {{IsSeasonal() ? "SeasonalRoom" : "Room", row.roomIdx}, {"Category", row.categoryIdx}});
}

}  // namespace

void DecorShopManager::Init(RoomSpritesRef roomSprites) {
  sprites = std::move(roomSprites);
  for (const DecorRowRef& row : DecorData::Instance().Rows(CurrentRoom())) {
    // Variant 0 is the look before buying, so it is never offered, and a category with nothing
    // else gets no entry here and no bubble.
    if (row->variantIdx != 0) categoryDecorDataMap[row->categoryIdx].push_back(row);
  }
  for (auto& [category, rows] : categoryDecorDataMap) {
    // With the lowest variant in front, front() elsewhere means the first one to offer. Rows that
    // share an index keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const DecorRowRef& a, const DecorRowRef& b) {
      return a->variantIdx < b->variantIdx;
    });
  }
  coinCounter->Child("Icon").Require<Image>().sprite = Kit::IconSprite(DecorCurrencyIcon());
  if (IsSeasonal()) Kit::MakeButton(*coinCounter, [this] { hub->OnButtonClicked("seasonal_currency"); });
  decorShopPanel->onVariantTapped.Subscribe(*this, [this](int variant) { SelectDecor(variant); });
  // A downloaded room arrives after the shop has started.
  if (isBubbleShow) ShowDecorIconBubble();
}

void DecorShopManager::OnEnable() {
  // The bubbles stand over their pieces, which the new screen shape moves.
  DeviceChange::OnResolutionChange.Subscribe(*this, [this] {
    // Showing again runs Show on the bubbles once more, but keeps the existing nodes.
    if (isBubbleShow) ShowDecorIconBubble();
  });
}

void DecorShopManager::OnStart() {
  if (isBubbleShow) ShowDecorIconBubble();
}

void DecorShopManager::OnDisable() { DeviceChange::OnResolutionChange.Unsubscribe(*this); }

// --- Bubbles

void DecorShopManager::ShowDecorBubbleAndLine() {
  ShowDecorIconBubble();
  hub->decorController->ShowAllGlowingDecorLines();
}

void DecorShopManager::HideDecorBubbleAndLine() {
  HideDecorIconBubble();
  hub->decorController->HideAllGlowingDecorLines();
}

// The wish to show is recorded even while this component is inactive and no routine can start;
// OnStart and Init look at it later. The hiding flag is cleared here because a stopped hide
// routine never reaches its own last line.
void DecorShopManager::ShowDecorIconBubble() {
  showDecorRoutine.Stop();
  isHidingBubble = false;
  isBubbleShow = true;
  if (IsActiveAndEnabled()) showDecorRoutine = StartRoutine(ShowDecorIconBubbleCor());
}

void DecorShopManager::HideDecorIconBubble() {
  showDecorRoutine.Stop();
  // The flag is raised only if the routine will run, since that routine is what lowers it again;
  // otherwise it would stay set.
  isHidingBubble = IsActiveAndEnabled();
  isBubbleShow = false;
  if (isHidingBubble) showDecorRoutine = StartRoutine(HideDecorIconBubbleCor());
}

DecorShopItemController& DecorShopManager::BubbleOf(int category) {
  // The lookup inserts an empty reference for a new category, which is then filled, so later calls
  // return the same bubble. The category must have rows for sale, or at() throws.
  Ref<DecorShopItemController>& bubble = categoryDecorBubbleItemDict[category];
  if (!bubble) {
    const DecorRowRef row = categoryDecorDataMap.at(category).front();
    bubble = DecorShopItemController::Create(*decorBubbleContainer, row, sprites->CategoryIcon(*row),
                                             [this, category] { OnDecorShopItemClick(category); });
  }
  return *bubble;
}

// Categories bought since the last showing are hidden first. The rest appear one after another:
// with four bubbles the last starts 0.15 seconds after the first. Owned or locked categories are
// skipped before the wait and so leave no gap in the rhythm.
Routine DecorShopManager::ShowDecorIconBubbleCor() {
  for (const auto& [category, bubble] : categoryDecorBubbleItemDict) {
    if (Decor().IsOwned(CurrentRoom(), category)) bubble->Hide();
  }
  for (const auto& [category, rows] : categoryDecorDataMap) {
    if (Decor().IsOwned(CurrentRoom(), category) || !Decor().IsCategoryUnlocked(CurrentRoom(), category))
      continue;
    BubbleOf(category).Show();
    co_await WaitSeconds(kBubbleInterval);
  }
  for (const auto& [category, bubble] : categoryDecorBubbleItemDict) {
    // Done after the loop, when all bubbles of this showing exist, so that the affordable ones end
    // up behind no others in the sibling order.
    if (bubble->IsAffordable()) bubble->GetNode().SetAsLastSibling();
  }
}

Routine DecorShopManager::HideDecorIconBubbleCor() {
  Ref<Node> last;
  for (const auto& [category, bubble] : categoryDecorBubbleItemDict) {
    if (!bubble->GetNode().IsActive()) continue;
    bubble->Hide();
    last = bubble->GetNode();
    co_await WaitSeconds(kBubbleInterval);
  }
  // The bubbles shrink for equal times, so the one started last is also the last to switch off. If
  // none was active, or that node has gone, the wait ends at once.
  co_await WaitWhile([last] { return last && last->IsActive(); });
  isHidingBubble = false;
}

// --- The selection panel

void DecorShopManager::OnDecorShopItemClick(int category) {
  if (hub->isUIAnimatingIn || hub->transformInProgress || !IsActiveAndEnabled()) return;
  if (!Decor().IsCategoryUnlocked(CurrentRoom(), category)) {
    // Nothing opens in its place, so the hub's own buttons must come back.
    if (IsSelectionOpen() || hub->observing) HideDecorSelection(true, true);
    return;
  }
  // Moving straight to another category takes back the old preview but leaves the hub's panels and
  // bubbles away, as the new selection would only hide them again.
  if (IsSelectionOpen()) HideDecorSelection(false, false);
  ShowDecorShopSelection(category);
}

void DecorShopManager::ShowDecorShopSelection(int category) {
  hub->observing = false;
  hub->TweenOutAllPanel();
  backPanel->TweenIn();
  coinPanel->TweenIn();
  // The shop's own counter takes over the balance display until HideDecorSelection hands it back
  // to the hub's panel.
  Money().SetPanel(*coinCounter, true, false);
  HideDecorBubbleAndLine();

  const bool withStrip = hub->decorCollection->CanShow();
  if (withStrip) hub->decorCollectionPanel->TweenIn();
  const DecorRows& variants = categoryDecorDataMap.at(category);
  decorShopPanel->Open(variants, *sprites, withStrip);

  selectedCategory = category;
  selectedVariant = Decor().GetVariantInUse(category);
  // If variant 0 is in use it has no row for sale, so the first variant is previewed: with 1, 2
  // and 3 on offer, 1. Otherwise the one in use is selected. The panel must be open already,
  // because SelectDecor marks the choice in it.
  SelectDecor(SelectedRow() ? selectedVariant : variants.front()->variantIdx);
  DialogueChannels::DialogueEvent.Raise("decor_shop_selection_showed");
}

DecorRowRef DecorShopManager::SelectedRow() const {
  for (const DecorRowRef& row : categoryDecorDataMap.at(selectedCategory)) {
    if (row->variantIdx == selectedVariant) return row;
  }
  return nullptr;
}

// Needs an open category and a variant from its list, since the row found is used without a null
// check. The room changes at once as a preview, while nothing is bought or put to use until
// Confirm.
void DecorShopManager::SelectDecor(int variant) {
  selectedVariant = variant;
  const DecorRowRef row = SelectedRow();
  hub->decorController->ChangeDecor(selectedCategory, variant, true);
  decorShopPanel->Select(variant, IsOwned(*row) || (IsUnlocked(*row) && IsAffordable(*row)));
}

void DecorShopManager::HideDecorSelection(bool shouldTweenInAllPanel, bool shouldShowDecorBubbleAndLine) {
  if (IsSelectionOpen()) {
    // Takes the preview back to the variant in use. It must come before the selection is cleared,
    // which would lose the category.
    hub->decorController->ChangeDecor(selectedCategory, Decor().GetVariantInUse(selectedCategory), false);
  }
  decorShopPanel->GetNode().SetActive(false);
  selectedCategory = selectedVariant = kNone;

  if (shouldShowDecorBubbleAndLine) ShowDecorBubbleAndLine();
  if (shouldTweenInAllPanel) {
    hub->observing = false;
    hub->TweenInAllPanel();
    backPanel->TweenOut();
    hub->decorCollectionPanel->TweenOut();
  }
  coinPanel->TweenOut();
  Money().SetPanel(*hub->coinsPanel, true, false);
}

void DecorShopManager::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "back") HideDecorSelection(true, true);
  if (button == "confirm" && IsSelectionOpen()) Confirm();
}

// An owned variant costs nothing: it is put to use, or nothing happens if it already is. An
// unowned one is bought if unlocked and affordable; if only the money is lacking, the panel plays
// its animation and a window opens. A locked one does nothing.
void DecorShopManager::Confirm() {
  const DecorRowRef row = SelectedRow();
  if (IsOwned(*row)) {
    if (Decor().GetVariantInUse(row->categoryIdx) == row->variantIdx) return;
    Decor().Use(row->categoryIdx, row->variantIdx);
    HideDecorSelection(true, true);
  } else if (IsUnlocked(*row) && IsAffordable(*row)) {
    Buy(*row);
  } else if (IsUnlocked(*row)) {
    decorShopPanel->PlayInsufficientMoneyAnim();
    Windows().ShowWindow(IsSeasonal() ? "Decor/WSeasonLoop" : "Decor/WCoreLoop");
  }
}

// The row stays alive through Confirm's own reference, even after HideDecorSelection has cleared
// the selection.
void DecorShopManager::Buy(const DecorDataRow& row) {
  const int category = row.categoryIdx;
  Money().Subtract(Decor().GetDecorPrice(row), true);
  Decor().Build(category, row.variantIdx);
  Decor().Use(category, row.variantIdx);
  // Before the dialogue can start, during which nothing is saved.
  const bool isFirstOfCategory = Decor().GetBoughtDecorCount(row.roomIdx, category) == 1;
  // The count is taken after Build, so 1 means that this purchase was the category's first. A
  // second variant gives 2 and earns no prestige animation below.
  if (isFirstOfCategory) Decor().RecordFirstPurchase(category);

  hub->decorController->UpdateView();
  hub->decorController->AnimateBoughtDecor(category);
  // The new variant is already in use here, so closing the panel keeps it in the room.
  HideDecorSelection(true, true);
  DialogueChannels::DialogueEvent.Raise("decor_bought");
  if (isFirstOfCategory) {
    // Both routines belong to the hub, so they do not depend on the shop staying active.
    hub->StartRoutine(
        hub->AnimateEarnedPrestige(category, [this] { hub->StartRoutine(hub->OnCompleteBuyDecorCor()); }));
  }
  LogPurchase(row);
}

}  // namespace tilenook
