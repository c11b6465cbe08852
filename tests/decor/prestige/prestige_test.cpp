/*
 * Tests the rewards for furnishing a room: tiers reached by owning categories, and an extra prize
 * for owning every priced variant. The tests set the save to a number of owned categories, enter
 * the hub, where the window opens by itself if something can be claimed, and compare gems and
 * claim flags. Some replace table rows first, which has to happen before the values based on them
 * are read.
 */
#include "decor/prestige/prestige_manager.h"
#include "decor/prestige/shoot_particle_anim.h"
#include "decor/shop/decor_shop_manager.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/scene/templates.h"
#include "support/game/analytics_log.h"
#include "support/game/hub_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The living room has 17 categories of 3 priced variants, and pays at 3, 7, 12 and 17.
constexpr int kCategories = 17;

class PrestigeTest : public HubTest {
 protected:
  // Furnish takes the number of categories to leave out, so Own(2) passes 15.
  static void Own(int categories) { Furnish(0, kCategories - categories); }
  static void OwnEverything() {
    Furnish(0);
    // Adds the bits of variants 1, 2 and 3 and keeps bit 0 as it was.
    for (int& variants : SaveManager::privateData().decorItemBought[0]) variants |= 0b1110;
  }
  static void ClaimEveryTier() { SaveManager::privateData().prestigeRewardClaimed[0].assign(4, true); }
  static bool IsOpen() { return Windows().IsWindowCurrentlyActive("WPrestige"); }
  static int Gems() { return SaveManager::privateData().totalGems; }
};

TEST_F(PrestigeTest, APurchaseThatReachesATierOpensTheWindowWhichPaysOnceAcrossARestart) {
  EarlierRun(
      [&] {
        EnterHub(R"({"private": {"e": 500, "f": 0}})", [] { Own(2); });
        EXPECT_THAT(Texts(), Contains("2 / 3"));
        // The third category reaches the first tier, which pays at 3.
        Buy(DecorData::Instance().FindUnlockRow(0, 2)->category, 1);
        ASSERT_TRUE(IsOpen());
        const AnalyticsLog& analytics = AnalyticsLog::Attach();
        Do("tap Tier 1/Claim Button");
        // The booster is a second way to claim the tier, and it has to be closed after the first.
        EXPECT_FALSE(Do("tap Tier 1/Booster")["tappable"]);
        EXPECT_THAT(analytics.names, Contains("Claim Prestige Reward").Times(1));
      },
      Ending::Killed);
  Start();
  Do("hub");
  Wait(3);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Gems(), 15);
  EXPECT_THAT(Texts(), Contains("3 / 7"));
}

TEST_F(PrestigeTest, TheWindowCannotBeLeftUntilEveryReachedTierIsClaimed) {
  EnterHub("{}", [] { Own(7); });
  Do("until Decor/WPrestige");
  // Owning 7 reaches two tiers. They are claimed in reverse order, one by its booster and one by
  // its button, and the window stays locked before each.
  for (const char* tier : {"Tier 2/Booster", "Tier 1/Claim Button"}) {
    Do("back");
    Wait(1);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(IsShown("WPrestige/Frame/close"));
    TapAndSettle(tier);
  }
  EXPECT_FALSE(Do("tap Tier 3/Booster")["tappable"]);
  Do("back");
  Wait(1);
  EXPECT_THAT(Windows().OpenWindowPaths(), ElementsAre());
  EXPECT_THAT(Saved().privateData.prestigeRewardClaimed[0], ElementsAre(true, true, false, false));
  EXPECT_FALSE(IsShown("prestige/Notif"));
}

TEST_F(PrestigeTest, TheLastTierRevealsTheAllDecorPanelWhichLeadsToTheShop) {
  EnterHub(R"({"private": {"f": 0}})", [] {
    Own(kCategories);
    SaveManager::privateData().prestigeRewardClaimed[0] = {true, true, true, false};
  });
  Do("until Decor/WPrestige");
  EXPECT_FALSE(IsShown("All Decor"));
  TapAndSettle("Tier 4/Claim Button");
  EXPECT_EQ(Gems(), 50);
  // One variant in each of 17 categories, out of 17 times 3.
  EXPECT_THAT(Texts(), Contains("17/51"));

  TapAndSettle("all_decor");
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Hub().decorShopManager->IsSelectionOpen());
}

TEST_F(PrestigeTest, TheAllDecorPrizeIsPaidOnceAlsoWhenAFreeVariantIsOwned) {
  EnterHub(R"({"private": {"f": 0}})", [] {
    DecorRowRef& last = DecorData::Instance().Data[0].back();
    // Copies the row and puts the copy in its place, so the original keeps its price. One free
    // variant lowers the total from 51 to 50.
    auto freeVariant = std::make_shared<DecorDataRow>(*last);
    freeVariant->price = 0;
    last = freeVariant;
    OwnEverything();
    ClaimEveryTier();
  });
  Do("until Decor/WPrestige");
  EXPECT_THAT(Texts(), Contains("50/50"));
  Do("tap all_decor");
  // The second tap must not pay again: the balance starts at 0 and ends at 100.
  Do("tap all_decor");
  EXPECT_EQ(Saved().privateData.totalGems, 100);
  EXPECT_TRUE(Saved().privateData.allDecorPrestigeClaimed[0]);
  EXPECT_FALSE(Prestige().CanClaimReward());
}

TEST_F(PrestigeTest, TiersThatPayNothingAreStillClaimedAndARoomWithoutAPrizeOffersNone) {
  StartReturning(R"({"private": {"f": 0}})");
  PrestigeRewardData::Instance().ReadRows(R"([
      {"No": 3, "Room": 5, "Prestige": 0, "RewardV2": ["1 free_decor"]},
      {"No": 2, "Room": 5, "Prestige": 0, "RewardV2": ["2 unicorn", "3 gem"], "RewardAllDecorVariant": ["9 gem"]}])");
  // Sizes the claim flags from the new rows. Numbers 3 and 2 make three flags, even though there
  // is no row for 1.
  Prestige().InitReward();
  SaveManager::publicData().currentRoom = 5;
  EXPECT_THAT(SaveManager::privateData().prestigeRewardClaimed[5], ElementsAre(false, false, false));

  for (const auto& tier : Prestige().Tiers()) EXPECT_TRUE(Prestige().Claim(tier));
  // Of the three tier rewards only "3 gem" adds gems, and the 9 gems on row 2 are neither paid nor
  // offered.
  EXPECT_EQ(Gems(), 3);
  EXPECT_TRUE(PrestigeManager::CheckBoughtAllDecorVariant(5));
  EXPECT_FALSE(Prestige().CanClaimReward());
}

TEST_F(PrestigeTest, ASavedBalanceIsSetToWhatTheRoomOwns) {
  EnterHub(R"({"private": {"q": [9, 4, 0, 0, 0, 0, 6]}})", [] { Own(2); });
  // Room 0 falls from 9 to its 2 owned categories and room 1 from 4 to none, while the last entry
  // keeps its 6.
  EXPECT_THAT(SaveManager::privateData().prestigePoint, ElementsAre(2, 0, 0, 0, 0, 0, 6));
}

TEST_F(PrestigeTest, AFlightEndsInEveryDirectionAndWithoutOne) {
  EnterHub();
  int landed = 0;
  // The first flight starts on its target and so has no direction, but its callback has to come
  // like the other four.
  for (const Vec2& source : {Vec2{0, 0}, Vec2{9, 5}, Vec2{-9, 5}, Vec2{9, -5}, Vec2{-9, -5}}) {
    auto& flight = Templates::Instantiate("Effects/Prestige Particle").Require<ShootParticleAnim>();
    flight.SetSourceAndTarget(source, {});
    flight.Play([&landed] { ++landed; });
  }
  Wait(0.7);
  EXPECT_EQ(landed, 5);
}

}  // namespace
}  // namespace tilenook
