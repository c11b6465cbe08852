/*
 * Judges whether the game is still playable, by looking at its state between inputs and by playing
 * on with a Player until a level takes a move. Findings are thrown as exceptions, while errors
 * that the game logs merely end the search for a level and are left for the caller to count.
 */
#include "monkey/checks.h"

#include <stdexcept>

#include "board/session/session_info.h"
#include "decor/decor_scene_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/widgets/pointer.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "player/player.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/level_rule.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr double kRestSeconds = 20;

bool IsInDebt() {
  const PrivateData& own = SaveManager::privateData();
  return own.totalCoins < 0 || own.totalGems < 0 || own.lives < 0 || std::ranges::min(own.currentAmulet) < 0;
}

bool IsDimAlone() {
  return !Windows().activeController &&
         (Windows().blackBG->IsActive() || Windows().secondBlackBG->IsActive());
}

// Nothing is in front of the hub, and yet its play button is out of reach.
bool IsHubDead() {
  const DecorSceneController* hub = DecorSceneController::Find();
  // A window or a dialogue may rightly cover the hub, as may the states tested below, so none of
  // them counts as dead.
  if (!hub || Windows().activeController || DialogueChannels::IsRunning()) return false;
  if (hub->observing || hub->transformInProgress || hub->decorShopManager->IsSelectionOpen()) return false;
  if (FortuneWheel::Instance().IsShowingWindow()) return false;
  return !hub->TakesButtons() ||
         std::ranges::none_of(FindObjects("play"), [](Node* play) { return Pointer::IsTappable(*play); });
}

Ref<LevelRule> RunningRule() { return SessionInfo::IsPlaying() ? SessionInfo::current->rule : nullptr; }

}  // namespace

void RequireSoundAtRest(Driver& driver) {
  // Before the core is set up there are no balances or windows to look at.
  if (!Core::alreadyInit) return;
  if (IsInDebt()) throw std::runtime_error("A balance is below zero");
  if (IsDimAlone()) throw std::runtime_error("The dim has outlived its window");
  // The hub may be out of reach for a moment, so it fails only after staying so for 20 seconds.
  if (!driver.RunUntil(std::not_fn(IsHubDead), kRestSeconds)) throw std::runtime_error("The hub is dead");
}

void FindWayIntoLevel(Driver& driver) {
  Log::Info("> the way into a level");
  Player player(driver);
  const Ref<LevelRule> earlier = RunningRule();
  while (Log::ErrorCount() == 0) {
    const Ref<LevelRule> rule = RunningRule();
    const int movesBefore = rule ? rule->moveDate : 0;
    player.Act();
    // The rule is the one from before the act, so the move counts for the level it was made in.
    // The level that was running at the start does not count.
    if (rule && rule != earlier && rule->moveDate != movesBefore) return;
  }
}

}  // namespace tilenook
