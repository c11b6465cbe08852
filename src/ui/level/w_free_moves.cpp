/*
 * Offers extra moves for watching an ad after a failed attempt. The reward depends on the
 * consecutive losses in the save, and the same helpers supply both the picture and the moves and
 * power-ups granted. Watching leads through the ad's callback to AdsGranted, which continues the
 * level, while quitting closes the window and counts the loss.
 */
#include "ui/level/w_free_moves.h"

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "frame/save/save_manager.h"
#include "frame/testing/testing_manager.h"
#include "rules/boosters/head_start.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"
#include "ui/level/moves_offer.h"

namespace tilenook {
namespace {

// Up to 1 loss brings 2 moves alone, 2 losses add a drill and 4 a battery. From 7 on there are 5
// moves with both power-ups.
constexpr int ADS_BONUS_LEVEL_1_FAIL_COUNT = 2;
constexpr int ADS_BONUS_LEVEL_2_FAIL_COUNT = 4;
constexpr int ADS_BONUS_LEVEL_3_FAIL_COUNT = 7;
constexpr int BONUS_MOVES_1 = 2;
constexpr int BONUS_MOVES_2 = 5;

int Losses() { return SaveManager::playerData().consecutiveFailCount; }
int RewardMoves() { return Losses() >= ADS_BONUS_LEVEL_3_FAIL_COUNT ? BONUS_MOVES_2 : BONUS_MOVES_1; }

std::vector<std::string> RewardPowerUps() {
  std::vector<std::string> kinds;
  if (Losses() >= ADS_BONUS_LEVEL_1_FAIL_COUNT) kinds.emplace_back("drill");
  if (Losses() >= ADS_BONUS_LEVEL_2_FAIL_COUNT) kinds.emplace_back("battery");
  return kinds;
}

}  // namespace

void WFreeMoves::Build(Node& root) {
  // The back key must not simply close the window, as the loss would go uncounted. OnUpdate turns
  // it into a press of "quit" instead.
  Controller().closableByPressingBack = false;
  Node& frame = Kit::AddWindowFrame(root, {{1080, 820}, {"free_moves_title", "Free moves!"}, false});
  MovesOffer::Build(frame, {{0, 110}, {920, 320}}).Show(RewardMoves(), RewardPowerUps());
  Kit::AddLabel(frame, "Description", {{0, -115}, {920, 100}}, Style::kBody,
                {"free_moves_desc", "Watch a short video to keep playing."});
  Kit::AddButton(frame, "quit", {{-270, -260}, {380, 150}}, Tone::Red, {"give_up", "Give up"});
  Kit::AddSignedButton(frame, "watch", {{210, -260}, {500, 150}}, Tone::Green, "video", {"watch", "Watch"});
}

void WFreeMoves::OnUpdate() {
  if (ConsumeBackKey()) OnButtonClick("quit");
}

void WFreeMoves::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "quit") return Quit();
  // Set before the ad is shown, so it is in place whenever the reward arrives, and wrapped in case
  // the window is gone by then.
  WrapperClass::OnRewardGranted = IfAlive([this] { AdsGranted(); });
  WrapperClass::ShowAd(AdsID::Helper, AdsTarget::LevelFailed);
}

void WFreeMoves::Quit() {
  // The routing waits for the window to close, since it may open another one or leave the scene.
  // In a testing build it skips the check for payment and the booster offer, and has to count the
  // loss itself.
  CloseWindow([] {
    UIAssistant::main->HideAll();
    if (!TestingManager::TESTING_BUILD()) return RouteAfterGivingUp();
    CountLoss();
    ShowRetryWindow();
  });
}

void WFreeMoves::AdsGranted() {
  // A reward that arrives while the window is closing is ignored, so it cannot revive an attempt
  // already given up or be granted twice.
  if (Controller().IsClosing()) return;
  LogMovesFromAd();
  ++SessionInfo::current->totalWatchAdsForMovesInThisLevel;
  SessionInfo::current->AddMoves(RewardMoves());
  Audio::PlaySound("Sounds/SFX/extra_moves");
  std::vector<std::string> powerUps = RewardPowerUps();
  // Puts a count before each kind, so "drill" becomes "1 drill" for SummonBooster.
  for (std::string& kind : powerUps) kind.insert(0, "1 ");
  if (!powerUps.empty()) HeadStart::main->SummonBooster(powerUps);
  CloseWindow();
  SessionAssistant::main->Continue();
  LevelData::AddLevelSpendingData(LevelSpendingType::AddMoveAds, 1);
}

}  // namespace tilenook
