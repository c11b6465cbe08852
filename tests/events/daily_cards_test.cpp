/*
 * Plays the daily card window from the hub and counts what reaches the save. The tests open the
 * window at level 28, pick cards, claim, and compare SavedPrizes before and after, so a prize that
 * was shown but not stored fails. The last test leaves the window out and draws from CardDeck
 * directly to measure its odds.
 */
#include <map>
#include <numeric>
#include <set>

#include "events/cards/card_deck.h"
#include "progression/dialogue/dialogue_manager.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

using testing::Contains;

const std::string kWindow = "Decor/WDailyBonus";

class DailyCardsTest : public EventTest {
 protected:
  void StartAtLevel(int level) {
    StartReturning(R"({"private": {"al": null}, "public": {"b": )" + std::to_string(level) + "}}");
  }
  void OpenWindow() {
    StartAtLevel(28);
    Do("hub");
    ASSERT_TRUE(PopsUp(kWindow));
  }
  void Pick(int card) {
    Press("\"Card " + std::to_string(card) + "\"");
    Wait(0.5);
  }

  static size_t FacesUp() { return FindObjects("Card BG").size(); }
  // In the save: a booster, 50 money and 4 gems each count as one.
  static int SavedPrizes() {
    const PrivateData own = Saved().privateData;
    // Whole division makes the sum comparable whatever the card was: 50 more money or 4 more gems
    // raise it by 1, just like one booster.
    return std::reduce(own.currentAmulet.begin(), own.currentAmulet.end()) + own.totalCoins / 50 +
           own.totalGems / 4;
  }
};

TEST_F(DailyCardsTest, OneCardADayPaysOnce) {
  EarlierRun(
      [&] {
        OpenWindow();
        const int before = SavedPrizes();
        // Leaving before a card is picked must not work, or the picks below would find no window.
        Back();
        Pick(1);
        Pick(2);
        EXPECT_EQ(FacesUp(), 1);
        EXPECT_FALSE(IsShown("ads")) << "no ad is ready";
        PressTwice("claim");
        Wait(1);
        EXPECT_EQ(FacesUp(), 5);
        EXPECT_EQ(SavedPrizes(), before + 1);
        Wait(2.5);
        EXPECT_THAT(OpenWindows(), testing::Not(Contains(kWindow)));
      },
      Ending::Killed);
  Start();
  Do("hub");
  EXPECT_FALSE(PopsUp(kWindow));
  Do("skip 86400");
  Do("hub");
  EXPECT_TRUE(PopsUp(kWindow));
}

TEST_F(DailyCardsTest, TheyNeedServerTimeAndEnoughLevels) {
  // Each pair breaks one condition alone: no server time at a sufficient level, then server time
  // one level too low.
  for (const auto& [source, level] : {std::pair{"none", 28}, {"device", 27}}) {
    timeSource = source;
    EarlierRun([&] {
      StartAtLevel(level);
      Do("hub");
      EXPECT_FALSE(PopsUp(kWindow)) << source;
    });
  }
}

TEST_F(DailyCardsTest, AdsBuyTwoMorePicksAndASpenderOne) {
  options.ads = true;
  for (const bool isSpender : {false, true}) {
    EarlierRun([&] {
      OpenWindow();
      SetSpender(isSpender);
      const int before = SavedPrizes();
      int picks = 0;
      // The ads button decides whether another pick follows. Without spending, cards 0, 1 and 2
      // are turned and picks ends at 3; for a spender the button is gone after card 1.
      for (Pick(picks++); IsShown("ads"); Pick(picks++)) {
        Press("ads");
        Wait(1);
      }
      EXPECT_EQ(picks, isSpender ? 2 : 3);
      Press("claim");
      EXPECT_EQ(SavedPrizes(), before + picks);
    });
  }
}

TEST_F(DailyCardsTest, TheFirstVisitIsExplainedAndItsPrizeIsSaved) {
  StartAtLevel(28);
  Do("hub");
  Own().dialogueShowed.at(static_cast<size_t>(DialogueID::DailyLogin_Tutorial)) = false;
  ASSERT_TRUE(PopsUp(kWindow));
  const int before = SavedPrizes();
  ASSERT_EQ(Do("state")["dialogue"], 33);
  for (int taps = 0; taps < 5 && Do("state")["dialogue"] != -1; ++taps) {
    Do("tap 640 680");
    Wait(1);
  }
  EXPECT_TRUE(Dialogues().IsDialogueShown(DialogueID::DailyLogin_Tutorial));
  Pick(2);
  Press("claim");
  EXPECT_EQ(SavedPrizes(), before + 1);
}

TEST_F(DailyCardsTest, PrizesFollowTheWeightsAndNoRowComesTwice) {
  StartReturning();
  // With 20000 decks a share of 12 percent has a standard deviation of about 0.23 points, so a
  // tolerance of 0.8 seldom fails by chance.
  constexpr int kDecks = 20000;
  std::map<std::string, double> firstPicks;
  for (int i = 0; i < kDecks; ++i) {
    CardDeck deck;
    const std::string first = deck.DrawPrize();
    firstPicks[first] += 100.0 / kDecks;
    // A set drops duplicates, so five entries prove that the three prizes and the two other cards
    // all differ.
    const std::set cards{first, deck.DrawPrize(), deck.DrawPrize(), deck.DrawAny(), deck.DrawAny()};
    ASSERT_EQ(cards.size(), 5);
  }
  EXPECT_NEAR(firstPicks["1 saw"], 12, 0.8);
  EXPECT_NEAR(firstPicks["50 money"], 10.4, 0.8);
  EXPECT_NEAR(firstPicks["4 gem"], 5.6, 0.8);
}

}  // namespace
}  // namespace tilenook
