/*
 * Plays what lies between the hub and a level: the window for choosing boosters, the shop in it,
 * the notice after the last level and the tester's choice of level. StartInHub starts the game
 * with a given number of levels played and clears the pop-ups away; the tests then press buttons
 * and compare the open windows, the texts and the record. The clock and the level are options, so
 * they are set before the start.
 */
#include <set>

#include "board/level/level_data.h"
#include "board/session/project.h"
#include "drive/commands.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "frame/rewards/regular_items.h"
#include "frame/settings.h"
#include "frame/testing/testing_manager.h"
#include "services/tables/booster_shop_data.h"
#include "support/game/flow_test.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/windows/window_base.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The usual clock stands on a Tuesday, when the shop stays hidden; tests that need it open start
// here.
const DateTime kFriday(2030, 1, 11, 10);

class BeforeALevel : public FlowTest {
 protected:
  void StartInHub(int levelsPlayed, std::string_view privateData = "{}") {
    options.level = Compile(kLostLevel);
    // `privateData` is pasted in as a whole JSON object, and the doubled braces are literal ones
    // for fmt.
    StartReturning(fmt::format(R"({{"public": {{"b": {}}}, "private": {}}})", levelsPlayed, privateData));
    // The table ends at 50, which makes a player with 50 levels played one who is past the last.
    LevelData::Instance().Init({.levelCount = 50});
    Do("hub");
    DismissPopUps();
  }

  static bool IsChosen(const std::string& booster) {
    return Scene::Find(booster)->Child("Count BG/Check").IsActive();
  }
  static BoosterShopProgress& Stock() { return Own().boosterShopProgress; }
};

TEST_F(BeforeALevel, PlayTakesEachChosenBoosterOnceAndUnlimitedOnesAreFree) {
  StartInHub(21);
  Utilities::AddRegular(Utilities::ParseRegular("30 infinite_drill"));
  Press("play");
  // With 21 levels played this booster is still locked, so the press brings up a notice and
  // chooses nothing.
  Press("Booster Double Battery");
  EXPECT_THAT(Texts(), Contains("Unlocks at level 28"));
  Press("Booster Double Drill");
  Press("Booster Double Bomb");
  EXPECT_TRUE(IsChosen("Booster Double Drill"));
  EXPECT_FALSE(IsChosen("Booster Double Battery"));

  // The second press must not take the boosters again.
  PressTwice("Frame/play");
  AwaitScene("Match3Scene");
  EXPECT_EQ(Scene::FindAll("Bomb").size(), 2);
  // Index 5 is the Double Bomb, down by one from 3. The drill was used too, but its unlimited
  // period leaves the stock alone.
  EXPECT_THAT(Saved().privateData.currentAmulet, ElementsAre(4, 4, 4, 4, 3, 2, 3));
}

TEST_F(BeforeALevel, AnUnlimitedPeriodEndsInTheWindowAndBackReturnsToTheHub) {
  StartInHub(21);
  Utilities::AddRegular(Utilities::ParseRegular("1 infinite_drill"));
  Press("play");
  // The period has to run out while the window is open, and the tick must vanish without a press.
  Do("skip 60");
  Wait(2);
  EXPECT_FALSE(IsChosen("Booster Double Drill"));

  Back();
  EXPECT_EQ(OpenWindows(), Paths{});
  Press("play");
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WHeadStartBooster"});
  EXPECT_EQ(Own().lives, 5);
}

TEST_F(BeforeALevel, ABoosterThatHasRunOutIsOfferedForSale) {
  options.clock = kFriday;
  // The 0 at index 5 is the stock of Double Bombs, so pressing that booster opens the purchase
  // window instead of choosing it.
  StartInHub(27, R"({"f": 20, "y": [4, 4, 4, 4, 3, 0, 3]})");
  Press("play");
  Press("Booster Double Bomb");
  Back();
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WHeadStartBooster"});
  EXPECT_FALSE(IsChosen("Booster Double Bomb"));
  EXPECT_GT(Scene::Find("Booster Shop")->Parent()->SiblingIndex(), Windows().blackBG->SiblingIndex());

  Press("Booster Double Bomb");
  Press("WBuyBoosters/Frame/buy");
  EXPECT_TRUE(Scene::Find("Booster Double Bomb")->Child("Count BG/Count Text").IsActive());
  // Buying fills the stock but does not choose the booster; that takes one more press.
  Press("Booster Double Bomb");
  EXPECT_TRUE(IsChosen("Booster Double Bomb"));
}

TEST_F(BeforeALevel, PastTheLastLevelTheNoticeComesOnceAndLeadsToAChallenge) {
  StartInHub(50);
  Press("play");
  // Ticks the box that keeps the notice from coming back, which the save must show at the end.
  Press("check");
  PressTwice("ok");
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WHeadStartBooster"});
  EXPECT_THAT(Texts(), Contains("Challenge 1"));
  EXPECT_TRUE(Saved().privateData.dontShowMaxLevelNotif);
}

TEST_F(BeforeALevel, TheExplanationClosesOnlyOnceItHasBeenTold) {
  StartInHub(3);
  // This click comes straight after the window is shown and must not count. If it closed the
  // window, the press two seconds later would find no button.
  Windows().ShowWindow("Decor/WCoreLoop").Require<ButtonHandler>().OnButtonClick("ok");
  Wait(2);
  Press("ok");
  Wait(1);
  Press("play");
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WHeadStartBooster"});
}

TEST_F(BeforeALevel, TheWeekendShopSellsEachPackOnceAStock) {
  options.clock = kFriday;
  StartInHub(
      27,
      R"({"f": 100, "ea": {"a": ["double_bomb_3", "saw_9", "hammer_3"], "b": [true, true, true], "c": 1894388400000}})");
  Press("play");
  // The second press must not buy again: the gems fall once, by 38 from 100, and the bombs rise
  // once, from 3 to 6.
  PressTwice("Offer 0/buy");
  EXPECT_EQ(Saved().privateData.totalGems, 62);
  EXPECT_EQ(Saved().privateData.currentAmulet[5], 6);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Bought", "6"}));
  EXPECT_EQ(Scene::Find("Booster Shop")->Child("Gems/Text").Require<Label>().GetText(), "62");

  // The carousel moves on by itself, to a pack that is too dear.
  Wait(2.5);
  // The 62 gems left do not cover this pack. The press closes the window and the shop with it, and
  // takes nothing.
  Press("Offer 1/buy");
  EXPECT_EQ(OpenWindows(), Paths{});
  EXPECT_EQ(Own().totalGems, 62);
  EXPECT_FALSE(Scene::Find("Booster Shop"));

  Press("play");
  const DateTime firstReset = Stock().resetDate;
  // 90,000 seconds are 25 hours, so the clock goes from 10:00 to 11:00 on the next day. That
  // passes the reset held in the record, at 19:00, and the next is due 24 hours after it.
  Do("skip 90000");
  Wait(3);
  EXPECT_EQ(Stock().resetDate, firstReset.AddHours(24));
  EXPECT_THAT(Stock().canBuy, testing::Each(true));
  EXPECT_TRUE(Scene::Find("Booster Shop"));
}

TEST_F(BeforeALevel, OnAWeekdayTheShopRestocksOutOfSight) {
  // The record has three packs but a single entry for what can be bought; after the start there
  // are three entries, all true.
  StartInHub(27, R"({"ea": {"a": ["saw_3", "shuffle_3", "hammer_3"], "b": [false], "c": 1894388400000}})");
  EXPECT_THAT(Stock().canBuy, ElementsAre(true, true, true));
  Press("play");
  // Makes the restock due at the start time, which has already passed. A positive time to the next
  // one shows that it took place, though the shop is not on the screen.
  Stock().resetDate = *options.clock;
  Wait(3);
  EXPECT_GT(BoosterShopManager::SecondsToRestock(), 0);
  EXPECT_FALSE(Scene::Find("Booster Shop"));

  // The stock is drawn anew 50 times. A set drops duplicates, so two packs of type 0 from the same
  // pair would leave fewer than three.
  for (int stock = 0; stock < 50; ++stock) {
    BoosterShopManager::UpdateBoosterShopOfferData();
    std::set<int> pairs;
    for (const std::string& id : Stock().IdList) {
      const BoosterShopDataRow& pack = *BoosterShopManager::FindPack(id);
      if (pack.type == 0) pairs.insert(pack.pair);
    }
    ASSERT_EQ(pairs.size(), 3);
  }
}

TEST_F(BeforeALevel, PlayPressedWhileTheWindowOpensStillLoadsTheLevel) {
  options.clock = kFriday;
  StartInHub(27);
  Do("tap play");
  // Lands in the middle of the opening animation; the assertion below makes sure that it still
  // does.
  Wait(0.12);
  ASSERT_TRUE(Windows().activeController->IsTweening());
  Do("tap Frame/play");
  AwaitScene("Match3Scene");
  EXPECT_FALSE(Scene::Find("Booster Shop"));
}

TEST_F(BeforeALevel, ATesterPicksAnyLevelAndEveryAttemptIsRecorded) {
  options.level = Compile(kLostLevel);
  StartReturning(R"({"public": {"a": "leveltesting"}})");
  EXPECT_FALSE(TestingManager::TESTING_BUILD());
  Settings::cheatActivate = true;
  MarkEveryDialogueShown(*driver);
  LevelData::Instance().Init({.levelCount = 50});
  Press("play");
  Back();
  Press("level_input");
  // A number beyond the table is brought down to its last level, 50.
  Do("type 99");
  Press("change_level");
  EXPECT_THAT(Texts(), Contains("Level 50"));

  Press("Frame/play");
  AwaitScene("TestingScene");
  RunOutOfMoves();
  Press("giveup");
  // The first attempt was lost for want of moves; the override makes the second one winnable with
  // a single tap.
  LevelData::Instance().levelOverride = Compile(kWonLevel);
  Press("Frame/play");
  AwaitScene("TestingScene");
  Press("pause");
  Press("close");
  // Bound to the session of this level, the listener must be gone once the level is won. The Raise
  // further down would otherwise reach it and fail the test.
  Project::onLevelFailed.Subscribe(Level(), [] { ADD_FAILURE() << "The win left a board listener"; });
  Tap(0, 0);
  Do("until Decor/WHeadStartBooster");
  Project::onLevelFailed.Raise();

  const Json attempts = ParseJson(Files::Read(options.home + "/leveltesting.dat").value())["50"];
  // Attempts are filed under the level's number, in order, so index 1 is the win, with 19 moves
  // left after one tap.
  EXPECT_EQ(attempts[1],
            ParseJson(R"({"moveLeft": 19, "goalLeft": "0|", "boosterCreated": 0, "complete": true})"));
  // In the table the level's number stands in the row of the first attempt and is left blank in
  // the second.
  EXPECT_THAT(FromBase64(TestingManager::DataToCSVString()).value(),
              testing::ContainsRegex("Complete\n50,1,0,.*,False\n,2,19,.*,True\n$"));
  EXPECT_EQ(Saved().publicData.currentLevelPlayed, 50);
}

}  // namespace
}  // namespace tilenook
