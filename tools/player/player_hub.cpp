// What the player does in the hub and in windows.

#include <fmt/format.h>

#include "board/level/level_data.h"
#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/shop/decor_shop_item_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/pointer.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/save/save_manager.h"
#include "player/player.h"
#include "progression/star_box/level_star.h"
#include "ui/lives/life_manager.h"
#include "ui/windows/window_controller.h"

namespace tilenook {
namespace {

constexpr int kVariants = 3;
constexpr int kMostRoomDrags = 12;  // more than it takes to cross the whole room list

}  // namespace

// The checks run from the most pressing to the least, and starting a level comes last. Rewards and
// visits whose tap fails fall through to the next check, so they cannot block the hub.
bool Player::UseHub(const DecorSceneController& hub) {
  if (FortuneWheel::Instance().IsShowingWindow()) return Tap({"box", "spin", "close"});
  if (hub.decorShopManager->IsSelectionOpen()) return ChooseVariant();
  if (!IsHubIdle()) return Tap({"Transformation Panel", "close"});
  if (hub.observing) return Tap({"back"});
  if (LevelStar::HasReachedBoxTarget() && Tap({"star_box"})) return true;
  if (!FindObjects("Reward Notif").empty() && TapOnce("task")) return true;
  if (FortuneWheel::WheelCooldownIsOver() && TapOnce("spinwheel")) return true;
  // A room the list shows locked, or leaves out, stays out of reach until the next win: till then the player
  // plays on where they are.
  if (RoomToFurnish() >= 0 && RoomToFurnish() != CurrentRoom() && TapOnce("changeroom")) {
    // A fresh visit to the list gets the full number of drags again.
    roomSearchDrags = 0;
    return true;
  }

  // A bubble that is still growing cannot be tapped yet.
  for (auto* bubble :
       hub.decorShopManager->decorBubbleContainer->GetAllInChildren<DecorShopItemController>()) {
    // Returns even when the tap fails: an idle turn lets the bubble grow, whereas falling through
    // would start a level with a purchase still open.
    if (bubble->IsAffordable()) return Tap({bubble->GetNode().name});
  }
  return Tap({"play"});
}

// The variant follows from the number of categories owned: with 7 owned, 7 % 3 picks item 1, and
// the next purchase picks item 2. Success is read from the count and not from the tap on
// "confirm", so a purchase that did not go through leads back out.
bool Player::ChooseVariant() {
  const int owned = CategoriesOwned();
  if (!Tap({fmt::format("Decor Selection Item {}", owned % kVariants)})) return Tap({"back"});
  Tap({"confirm"});
  return CategoriesOwned() > owned || Tap({"back"});
}

bool Player::AnswerWindow(const WindowController& window) {
  // Goes before the tests by name, so that a reward is taken in whatever window offers it.
  if (Tap({"Claim Button", "claim"})) return true;
  const std::string_view name = LastSegment(window.path);
  if (name == "WChangeName") return EnterName();
  if (name == "WHeadStartBooster") return Tap({"play"});
  if (name == "WRetryLevel") return Tap({LevelData::Instance().IsNormalLevel() ? "play" : "quit"});
  if (name == "WMoreLives") return WaitForLives();
  if (name == "WChangeRoom") return ChooseRoom();
  if (name == "WGiveUp") return Tap({givesUp ? "confirm" : "cancel"});
  if (name == "WDailyBonus") return !FindObjects("Frame/Info").empty() && Tap({"Card 2"});
  if (name == "WTask" && Tap({"Reward 0", "Reward 1", "Reward 2", "Reward 3", "Reward 4"})) return true;
  // An event with levels of its own gets one attempt a run.
  if (eventsPlayed.insert(window.path).second && Tap({"play"})) return true;
  // The fallback for windows without a rule above; "quit" stands last so that milder ways out are
  // tried first.
  return Tap({"ok", "download", "pos", "close", "no", "quit"});
}

bool Player::EnterName() {
  // A name that is already set is kept, and the window is only closed.
  if (!SaveManager::publicData().playerName.empty()) return Tap({"close", "ok"});
  Tap({"Input"});
  driver.Do("type Robin");
  return Tap({"ok"});
}

bool Player::WaitForLives() {
  const LifeManager& lives = LifeManager::Instance();
  // Time is skipped only once the window could be closed; until then the turn is idle and no time
  // is lost.
  if (!Tap({"close"})) return false;
  if (!lives.CanPlay()) driver.Do(fmt::format("skip {}", lives.GetFullLiveTimeLeft()));
  return true;
}

bool Player::ChooseRoom() {
  const int room = RoomToFurnish();
  const std::string card = fmt::format("Client Item {}", room);
  // With nothing left to furnish, room is -1 and the card's name matches no real room; this test
  // closes the list before that name is tapped.
  if (room < 0 || room == CurrentRoom() || !FindObjects(card + "/Lock").empty()) return Tap({"close"});
  if (Tap({card + "/enter"})) return true;
  // Twelve drags are allowed, and the thirteenth search closes the list. TapOnce then keeps the
  // player from opening it again before the next win.
  if (++roomSearchDrags > kMostRoomDrags) return Tap({"close"});
  // The finger moves against the direction of search: for a later room on a screen 1000 wide it
  // goes from 500 to 300, which pulls the cards on the right into view.
  const float towards = room > CurrentRoom() ? -0.2f : 0.2f;
  driver.Drag(Screen::Size() * 0.5f, Screen::Size() * Vec2{0.5f + towards, 0.5f});
  driver.Wait(1);
  return true;
}

}  // namespace tilenook
