/*
 * Decides whether the daily cards are due and deals their prizes. Each draw removes its row from
 * this deck, so the table needs a row for every card dealt.
 */
#include "events/cards/card_deck.h"

#include "engine/core/random.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "frame/utilities/picks.h"
#include "services/tables/daily_bonus.h"

namespace tilenook {
namespace {

constexpr int kLastLevelWithout = 27;

}  // namespace

bool CardDeck::IsOffered() {
  const TimeManager& clock = *Core::Instance().timeManager;
  // The cheat setting lifts the level limit, which otherwise opens at level 28, but not the wait
  // for a new server day.
  return clock.IsServerTimeAvailable() &&
         (Settings::cheatActivate || SaveManager::publicData().currentLevelPlayed > kLastLevelWithout) &&
         SaveManager::privateData().lastDailyBonusShowed.Date() < clock.ServerTime().Date();
}

CardDeck::CardDeck() {
  // These point into the table itself, so its rows must stay in place while the deck is used.
  for (const DailyBonusRow& row : DailyBonus::Instance().Rows) dailyPrizes.push_back(&row);
}

// Draws twice: a row by its percentage, then one of its items by the row's own percentages.
std::string CardDeck::DrawPrize() {
  std::vector<float> weights;
  for (const DailyBonusRow* row : dailyPrizes) weights.push_back(static_cast<float>(row->percentage));
  const DailyBonusRow* row = Utilities::GetRandomElementWithChancesFromList(dailyPrizes, weights);
  std::erase(dailyPrizes, row);
  return Utilities::GetRandomElementWithChancesFromList(
      row->item, {row->itemPercentage.begin(), row->itemPercentage.end()});
}

// Ignores both sets of weights.
std::string CardDeck::DrawAny() {
  const DailyBonusRow* row = Random::Game().Pick(dailyPrizes);
  std::erase(dailyPrizes, row);
  return Random::Game().Pick(row->item);
}

}  // namespace tilenook
