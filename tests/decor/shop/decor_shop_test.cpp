/*
 * Plays the decor shop through the hub, from tapping a marker or an icon to previewing, paying and
 * saving. The starting money comes from the JSON given to EnterHub, and sprite names then tell
 * which variant stands in the room. Variants count from 1 in sprite names but from 0 in the
 * selection items, so item 2 shows variant 3.
 */
#include "decor/shop/decor_shop_manager.h"
#include "engine/scene/scene.h"
#include "engine/widgets/pointer.h"
#include "support/game/analytics_log.h"
#include "support/game/hub_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using DecorShopTest = HubTest;

TEST_F(DecorShopTest, APurchaseWithExactMoneySurvivesBeingKilled) {
  // The first run ends killed, so the second can find the sofa only if the purchase was saved when
  // it was made.
  EarlierRun(
      [&] {
        EnterHub(R"({"private": {"e": 70}})");
        const AnalyticsLog& analytics = AnalyticsLog::Attach();
        EXPECT_FALSE(Scene::Find("Coffee_Table Marker"));
        Buy("Sofa", 2);
        EXPECT_THAT(analytics.names, Contains("Buy Decor"));
        EXPECT_FALSE(Scene::Find("Sofa Marker"));
        // The coffee table can be bought only after the sofa, so its marker was missing before the
        // purchase.
        EXPECT_TRUE(Scene::Find("Coffee_Table Marker"));
        EXPECT_EQ(Hub().coinsPanel->Child("Text").Require<Label>().PlainText(), "0");
      },
      Ending::Killed);
  Start();
  Do("hub");
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_2");
  EXPECT_EQ(SpriteOf("coffee_table_line_0"), "coffee_table_line");
  EXPECT_EQ(Saved().privateData.totalCoins, 0);
  EXPECT_EQ(Saved().privateData.prestigePoint[0], 1);
  EXPECT_THAT(Saved().privateData.decorBoughtOrder[0], ElementsAre(0));
}

TEST_F(DecorShopTest, APurchaseThatReachesAPrestigeTierOpensItsWindow) {
  EnterHub(R"({"private": {"e": 500}})");
  Buy("Sofa", 1);
  Buy("Coffee_Table", 1);
  // Two purchases stay below the tier and open no window; the third one reaches it.
  EXPECT_TRUE(Do("state")["windows"].empty());
  Buy("Armchair", 1);
  Do("until Decor/WPrestige 3");
}

TEST_F(DecorShopTest, APreviewIsUndoneByLeavingOrByOpeningAnotherCategory) {
  EnterHub("{}", [] { Decor().Build(0, 1); });
  TapAndSettle("Coffee_Table Marker");
  TapAndSettle("Decor Selection Item 2");
  EXPECT_EQ(SpriteOf("coffee_table_0"), "coffee_table_3");

  // Tapping the sofa itself switches category while the coffee table is still a preview, which
  // must vanish without being bought.
  driver->Tap(Driver::PixelOf(Scene::Find("sofa_0")->Position()));
  Wait(1);
  EXPECT_EQ(SpriteOf("coffee_table_0"), "");
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_1");

  Do("back");
  Wait(1);
  // Opening the sofa had put sofa_1 in place as a preview; going back restores sofa_0.
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_0");
  EXPECT_EQ(SpriteOf("coffee_table_line_0"), "coffee_table_line");
  EXPECT_TRUE(Do("state")["windows"].empty());
  EXPECT_TRUE(Pointer::IsTappable(Hub().playButton->GetNode()));
}

TEST_F(DecorShopTest, AShorterCategoryNeverShowsTheLeftoverItemOfALongerOne) {
  EnterHub(R"({"private": {"e": 70}})", [] {
    // Leaves the coffee table two variants against the sofa's three, so the panel has an item 2 to
    // hide when it changes category.
    std::erase_if(DecorData::Instance().Data[0], [](const DecorRowRef& row) {
      return row->category == "Coffee_Table" && row->variantIdx == 3;
    });
  });
  Buy("Sofa", 3);
  Buy("Coffee_Table", 2);  // refused for want of money, so the panel stays
  EXPECT_THAT(Texts(), Contains("COFFEE TABLE"));
  EXPECT_FALSE(IsShown("Decor Selection Item 2"));
}

TEST_F(DecorShopTest, TappingALockedPieceBringsTheHubBack) {
  EnterHub();
  TapAndSettle("Sofa Marker");
  Do("tap 900 200");  // the wall
  Wait(1);
  EXPECT_FALSE(Hub().decorShopManager->IsSelectionOpen());
  EXPECT_TRUE(Pointer::IsTappable(Hub().playButton->GetNode()));
}

TEST_F(DecorShopTest, WithoutTheMoneyNothingIsBought) {
  // One coin short of the sofa's price of 70.
  EnterHub(R"({"private": {"e": 69}})");
  Buy("Sofa", 1);
  EXPECT_EQ(Do("state")["windows"], Json::array({"Decor/WCoreLoop"}));
  EXPECT_FALSE(Decor().IsOwned(0, 0));
  EXPECT_EQ(SaveManager::privateData().totalCoins, 69);
}

TEST_F(DecorShopTest, AFinishedRoomIsRestyledThroughTheStripAndOwnedVariantsAreFree) {
  EnterHub(R"({"private": {"e": 100}})");
  Furnish(0);
  // A copy, since restyling must leave the order of first purchases as it was.
  const auto orderBefore = SaveManager::privateData().decorBoughtOrder[0];
  const auto choose = [&](const std::string& item) {
    for (const std::string& name : {std::string("observe"), std::string("Sofa Icon"), item})
      TapAndSettle(name);
  };

  choose("Decor Selection Item 2");
  TapAndSettle("confirm");
  choose("Decor Selection Item 2");
  EXPECT_THAT(Texts(), IsSupersetOf({"Bought", "70", "In Use"}));
  // Confirming the variant already in use changes nothing and keeps the selection open.
  TapAndSettle("confirm");
  EXPECT_TRUE(Hub().decorShopManager->IsSelectionOpen()) << "it is in use already";

  TapAndSettle("Decor Selection Item 0");
  TapAndSettle("confirm");
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_1");
  EXPECT_EQ(Saved().privateData.decorItemLevel[0][0], 1);
  // Item 2 cost 70 of the 100 coins, once; going back to the owned item 0 cost nothing, which
  // leaves 30.
  EXPECT_EQ(Saved().privateData.totalCoins, 30);
  EXPECT_EQ(Saved().privateData.decorBoughtOrder[0], orderBefore);
}

}  // namespace
}  // namespace tilenook
