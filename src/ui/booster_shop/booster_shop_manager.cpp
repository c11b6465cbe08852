/*
 * Keeps the weekend shop's stock in the private save data and moves its one carousel between
 * scenes. A stock is three pack ids, a for-sale flag for each slot and the date of the next
 * restock; the static methods read and change it there, so cards and carousel share one state.
 * Init has to make the carousel before TweenInBoosterShop can show it, while the other carousel
 * methods accept that there is none yet.
 */
#include "ui/booster_shop/booster_shop_manager.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "services/tables/booster_data.h"
#include "services/tables/booster_shop_data.h"
#include "ui/booster_shop/booster_shop_controller.h"

namespace tilenook {
namespace {

constexpr int kBoosterPack = 0;

BoosterShopProgress& Stock() { return SaveManager::privateData().boosterShopProgress; }

// Restocks stay on the grid of the first one.
DateTime NextResetDate(DateTime last) {
  constexpr double kHours = BoosterShopManager::COOLDOWN;
  if (last <= DateTime::Epoch()) return GameTime::Now().AddHours(kHours);
  // Gives the first grid point after now. If the last date was 30 hours ago, 30 / 12 = 2.5 is
  // floored to 2, plus 1 is 3, and 36 hours after it lies 6 hours ahead. A date still ahead gives
  // 0 or less and is kept, so an early restock does not move the grid.
  const double periods = std::floor((GameTime::Now() - last).TotalHours() / kHours) + 1;
  return last.AddHours(std::max(periods, 0.0) * kHours);
}

// No two of them are variants of one offer.
std::vector<std::string> DrawPacks() {
  std::vector<const BoosterShopDataRow*> left;
  for (const BoosterShopDataRow& row : BoosterShopData::Instance().Rows) {
    if (row.type == kBoosterPack) left.push_back(&row);
  }
  std::vector<std::string> ids(BoosterShopManager::OFFER_COUNT);
  for (std::string& id : ids) {
    const BoosterShopDataRow* drawn = Random::Game().Pick(left);
    id = drawn->id;
    // Drops the drawn row too, as it shares its own pair. The table therefore needs at least
    // OFFER_COUNT different pairs of this type.
    std::erase_if(left, [drawn](const BoosterShopDataRow* row) { return row->pair == drawn->pair; });
  }
  return ids;
}

}  // namespace

const BoosterShopDataRow* BoosterShopManager::FindPack(std::string_view id) {
  const auto& rows = BoosterShopData::Instance().Rows;
  const auto found = std::ranges::find(rows, id, &BoosterShopDataRow::id);
  return found == rows.end() ? nullptr : &*found;
}

void BoosterShopManager::Init() {
  // Below the level nothing is made, so a later call can still do it; once the carousel exists, a
  // call does nothing.
  if (boosterShopController || !EnoughLevel()) return;
  // Comes before the carousel's Init, which shows the saved stock.
  if (NeedToUpdateOffer()) UpdateBoosterShopOfferData();
  boosterShopController =
      Templates::Instantiate(PATH, Core::Instance().overlayCanvas.Get()).Require<BoosterShopController>();
  boosterShopController->Init();
}

bool BoosterShopManager::EnoughLevel() {
  return Utilities::CheckRequirements(SaveManager::publicData().currentRoom,
                                      BoosterData::Instance().Rows.back().requirements);
}

bool BoosterShopManager::ShouldShow() const {
  const Weekday today = GameTime::Now().DayOfWeek();
  // Sunday has its own test, so it counts even where it is numbered below Friday.
  return boosterShopController && EnoughLevel() && (today >= Weekday::Friday || today == Weekday::Sunday);
}

double BoosterShopManager::SecondsToRestock() { return (Stock().resetDate - GameTime::Now()).TotalSeconds(); }

bool BoosterShopManager::NeedToUpdateOffer() {
  const BoosterShopProgress& stock = Stock();
  // An id that has left the table also forces a restock, since FindPack gives null for it.
  return SecondsToRestock() <= 0 || stock.IdList.size() != OFFER_COUNT || stock.canBuy.size() < OFFER_COUNT ||
         !std::ranges::all_of(stock.IdList, FindPack);
}

void BoosterShopManager::UpdateBoosterShopOfferData() {
  // The old reset date is read while the new stock is built, before the assignment replaces it.
  Stock() = {DrawPacks(), std::vector(OFFER_COUNT, true), NextResetDate(Stock().resetDate)};
  SaveManager::SaveGame();
}

bool BoosterShopManager::CanBuy(int slot) { return InRange(Stock().canBuy, slot) && Stock().canBuy[slot]; }

void BoosterShopManager::BoughtOffer(int slot) {
  // Unlike CanBuy, this throws for a slot out of range.
  Stock().canBuy.at(slot) = false;
  SaveManager::SaveGame();
}

void BoosterShopManager::TweenInBoosterShop(Node& newParent, int index) {
  if (!ShouldShow()) return;
  Node& carousel = boosterShopController->GetNode();
  carousel.SetParent(newParent);
  carousel.SetSiblingIndex(index);
  boosterShopController->TweenIn();
}

void BoosterShopManager::TweenOutBoosterShop() {
  if (!boosterShopController) return;
  // The carousel stays under the scene's node while it slides, and returns to the overlay canvas
  // as the completion action.
  boosterShopController->TweenOut(
      [this] { boosterShopController->GetNode().SetParent(*Core::Instance().overlayCanvas); });
}

bool BoosterShopManager::IsTweenedOut() const {
  return !boosterShopController || boosterShopController->IsTweenedOut();
}

}  // namespace tilenook
