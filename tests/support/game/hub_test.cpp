/*
 * Puts a test in the hub and acts there through driver commands, so EnterHub comes before the
 * taps. Buying takes the same taps as a player's, with a fixed wait after each, while Furnish
 * writes straight to the record in memory.
 */
#include "support/game/hub_test.h"

#include <fmt/format.h>

#include "drive/objects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

constexpr double kSettleSeconds = 3;
constexpr int kMostTaps = 200;

}  // namespace

void HubTest::EnterHub(std::string_view changes, const Action& prepare) {
  StartReturning(changes);
  Invoke(prepare);
  Do("hub");
}

void HubTest::TapAndSettle(const std::string& name) {
  EXPECT_TRUE(Do("tap \"" + name + "\"")["tappable"]) << name;
  Wait(kSettleSeconds);
}

void HubTest::Buy(const std::string& category, int variant) {
  TapAndSettle(category + " Marker");
  // Items count from 0 and variants from 1, so variant 2 is item 1.
  TapAndSettle(fmt::format("Decor Selection Item {}", variant - 1));
  TapAndSettle("confirm");
}

void HubTest::TapThroughUntil(const std::function<bool()>& condition) {
  // The condition is tried before the first tap; after 200 taps in vain the loop throws.
  for (int taps = 0; !driver->RunUntil(condition, 1); ++taps) {
    if (taps == kMostTaps) throw std::runtime_error("Tapping leads nowhere");
    Do("tap 640 400");
  }
}

void HubTest::Furnish(int room, int categoriesLeft) {
  PrivateData& record = SaveManager::privateData();
  for (int category = 0; category < Decor().GetTotalCategoryInRoom(room) - categoriesLeft; ++category) {
    // Bit 1 stands for variant 1, and or-ing it in keeps the variants bought earlier.
    record.decorItemBought[room][category] |= 0b10;
    record.decorItemLevel[room][category] = 1;
  }
  SaveManager::publicData().roomUnlocked[room] = true;
}

bool HubTest::IsShown(std::string_view path) { return !FindObjects(path).empty(); }

std::string HubTest::SpriteOf(std::string_view piece) {
  const Node* node = Scene::Find(piece);
  const SpriteRef sprite = node ? node->Require<SpriteRenderer>().sprite : nullptr;
  return sprite ? sprite->name : "";
}

}  // namespace tilenook
