#include "decor/decor_manager.h"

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
  EXPECT_FALSE(Decor().IsOwned(0, kSofa));
  EXPECT_FALSE(Decor().IsOwned(0, kCoffeeTable, Decor().GetVariantInUse(kCoffeeTable)));
  EXPECT_FALSE(Decor().IsUnlocked(0, kCoffeeTable, 1));

  Settings::unlockAllFeatures = true;
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable));
  Settings::unlockAllFeatures = false;
  EXPECT_FALSE(Decor().IsCategoryUnlocked(0, kCoffeeTable));

  Decor().Build(kSofa, 2);
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable) && Decor().IsUnlocked(0, kCoffeeTable, 1));
  SaveManager::privateData().decorItemBought[0][kSofa] = 1;
  EXPECT_TRUE(Decor().IsCategoryUnlocked(0, kCoffeeTable) && Decor().IsUnlocked(0, kCoffeeTable, 1));
}

TEST_F(DecorManagerTest, FirstPurchasesFillThePlaceholdersAndThenAppend) {
  auto& order = SaveManager::privateData().decorBoughtOrder[0];
  order = {2, -1};
  Decor().RecordFirstPurchase(0);
  Decor().RecordFirstPurchase(5);
  EXPECT_THAT(order, ElementsAre(2, 0, 5));
}

TEST_F(DecorManagerTest, CompleteRoomsCountUpToTheFirstLockedOne) {
  Furnish(0);
  Furnish(2);
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::REGULAR), 1);
  Furnish(1, 1);
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::REGULAR), 2);
  EXPECT_EQ(Decor().GetRoomCompleteCount(RoomType::SEASONAL), 0);
}

}  // namespace
}  // namespace tilenook
