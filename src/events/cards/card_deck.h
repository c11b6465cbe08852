#pragma once

#include <string>
#include <vector>

namespace tilenook {

struct DailyBonusRow;

// The prizes under the daily cards, as reward texts. No row of the table comes up twice.
class CardDeck {
 public:
  // A new day has begun since the last claim, for a player who has come far enough.
  static bool IsOffered();

  CardDeck();

  // By the table's weights, for the card that the player picks.
  std::string DrawPrize();
  // With equal chances, for a card that is only shown.
  std::string DrawAny();

 private:
  std::vector<const DailyBonusRow*> dailyPrizes;
};

}  // namespace tilenook
