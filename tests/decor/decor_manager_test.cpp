/*
 * Tests the decor rules on a started game without entering the hub: prices, ownership and unlocks,
 * room completion, the choice of a seasonal room and the random look of ornaments. Most tests
 * write straight into the live save data or the loaded tables and then ask the manager or the
 * utilities for the outcome. Purchases are kept as one bit per variant, which several tests set or
 * clear directly.
 */
#include "decor/decor_manager.h"

#include "decor/decor_progress.h"
#include "decor/room/random_transform.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "frame/settings.h"
#include "support/game/hub_test.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

constexpr int kSofa = 0;
constexpr int kCoffeeTable = 1;  // has no default, and follows the sofa

class DecorManagerTest : public HubTest {
 protected:
  DecorManagerTest() { Start(); }
};

TEST_F(DecorManagerTest, PricesAreDiscountedByRoomFromAHundredUp) {
  const struct {
    float listed;
    int room;
    int price;
  } cases[] = {{99.9f, 0, 99}, {100, 0, 50}, {1000, 2, 350}, {250, 3, 50}, {1000, 8, 1000}, {200, -1, 200}};
  for (const auto& [listed, room, price] : cases) {
    EXPECT_EQ(Decor().GetDecorPrice({.price = listed, .roomIdx = room}), price) << listed << " in " << room;
  }
}

TEST_F(DecorManagerTest, ADefaultIsNotOwnedAndAnUnlockLasts) {
  EXPECT_TRUE(Decor().IsOwned(0, kSofa, 0));
  // Without a variant the question is about the whole category, and having the default does not
  // count as owning it.
  EXPECT_FALSE(Decor().IsOwned(0, kSofa));
  EXPECT_FALSE(Decor().IsOwned(0, kCoffeeTable, Decor().GetVariantInUse(kCoffeeTable)));
  EXPECT_FALSE(Decor().IsUnlocked(0, kCoffeeTable, 1));

  Settings::unlockAllFeatures = true;
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable));
  // The setting opens the category only while it is on; nothing is written that would outlast it.
  Settings::unlockAllFeatures = false;
  EXPECT_FALSE(Decor().IsCategoryUnlocked(0, kCoffeeTable));

  Decor().Build(kSofa, 2);
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable) && Decor().IsUnlocked(0, kCoffeeTable, 1));
  // Leaves just the bit of variant 0, as if the sofa had never been built, and the table it
  // unlocked stays open.
  SaveManager::privateData().decorItemBought[0][kSofa] = 1;
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable) && Decor().IsUnlocked(0, kCoffeeTable, 1));
}

TEST_F(DecorManagerTest, FirstPurchasesFillThePlaceholdersAndThenAppend) {
  auto& order = SaveManager::privateData().decorBoughtOrder[0];
  // -1 marks a free place. Room category 0 takes it, and 5 finds none left and goes to the end.
  order = {2, -1};
  Decor().RecordFirstPurchase(0);
  Decor().RecordFirstPurchase(5);
  EXPECT_THAT(order, ElementsAre(2, 0, 5));
}

TEST_F(DecorManagerTest, CompleteRoomsCountUpToTheFirstLockedOne) {
  Furnish(0);
  Furnish(2);
  // Room 2 is furnished but lies behind the untouched room 1, so it does not count yet.
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::REGULAR), 1);
  // The second argument is the number of categories left out.
  Furnish(1, 1);
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::REGULAR), 2);
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::SEASONAL), 0);
}

TEST_F(DecorManagerTest, ARoomIsCompleteOnceEveryPricedVariantIsBought) {
  EXPECT_TRUE(Decor().IsDecorHasDefault(0, kSofa));
  EXPECT_FALSE(Decor().IsDecorHasDefault(0, kCoffeeTable));

  auto& bought = SaveManager::privateData().decorItemBought[0];
  EXPECT_FALSE(Utilities::CheckAllDecorsComplete(0));
  for (const DecorRowRef& row : DecorData::Instance().Rows(0)) {
    // Free variants are skipped, as they are not needed for completion. Variants 1, 2 and 3
    // together give 0b1110.
    if (row->price != 0) bought[row->categoryIdx] |= 1 << row->variantIdx;
  }
  EXPECT_TRUE(Utilities::CheckAllDecorsComplete(0));
  // Takes back variant 1 of one category, which is enough to make the room incomplete.
  bought[kCoffeeTable] &= ~0b10;
  EXPECT_FALSE(Utilities::CheckAllDecorsComplete(0));
  EXPECT_FALSE(Utilities::CheckAllDecorsComplete(99)) << "a room without rows";
}

TEST_F(DecorManagerTest, TheSeasonalRoomIsTheFirstDownloadedOneWhoseRequirementsPass) {
  ClientRoomRows& downloaded = ClientRoomData::Instance().ExtensionRows;
  downloaded = ClientRoomData::Parse(R"([{"RoomIdx": 7, "RoomType": "Regular"},
      {"RoomIdx": 8, "RoomType": "Seasonal", "Requirement": ["game_level:>= 1000"]},
      {"RoomIdx": 9, "RoomType": "Seasonal"}, {"RoomIdx": 10, "RoomType": "Seasonal"}])");
  EXPECT_EQ(Utilities::GetCurrentSeasonalRoomIdx(), 9);
  // Leaves rooms 7 and 8: one is regular, and the other asks for a level this player has not
  // reached.
  downloaded.resize(2);
  EXPECT_EQ(Utilities::GetCurrentSeasonalRoomIdx(), -1);
}

TEST_F(DecorManagerTest, AnOrnamentTurnsAndStretchesOnlyWhereItsRangesHaveWidth) {
  // The ranges are set while the node is built, before it is first active.
  Node& turned = Node::Create("Turned", [](Node& node) {
    node.SetLocalScale({2, 1});
    auto& drawn = node.Add<RandomTransform>();
    drawn.rotationZ = {10, 20};
    drawn.scaleX = {3, 4};
    drawn.scaleY = {5, 5};
    drawn.scale = {2, 2};
  });
  const Node& still =
      Node::Create("Still", [](Node& node) { node.Add<RandomTransform>().rotationZ = {5, 5}; });

  EXPECT_THAT(turned.LocalRotation(), testing::AllOf(testing::Ge(10), testing::Le(20)));
  // The drawn value replaces the x scale of 2; multiplied, it would be at least 6.
  EXPECT_THAT(turned.LocalScale().x, testing::AllOf(testing::Ge(3), testing::Le(4)));
  // Both ends of scaleY are 5 and both of scale are 2, so neither range is applied and y keeps its
  // 1.
  EXPECT_EQ(turned.LocalScale().y, 1);
  EXPECT_EQ(still.LocalRotation(), 0);
  EXPECT_EQ(still.LocalScale(), Vec2(1, 1));
}

}  // namespace
}  // namespace tilenook
