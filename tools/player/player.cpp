/*
 * Plays the game turn by turn, choosing each tap from what is on the screen and from the game's
 * state. Act lets TakeTurn look for something to do, waits a moment if there was nothing, and then
 * has RequireProgress judge whether the run still leads anywhere. TakeTurn hands over to the
 * dialogue, window, hub or level code, and a false answer from any of them means an idle turn.
 * Taps outside the board's moves go through TapAt, which calls beforeTap and then gives the game
 * time to react.
 */
#include "player/player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/pointer.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/dialogue/object_path.h"
#include "ui/balances/currency_managers.h"
#include "ui/windows/window_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kSecondsAfterTap = 0.6;
// Idle turns in a row. At 0.2 seconds each, this lets about 120 seconds of game time pass before
// the player gives up.
constexpr int kMostIdleTurns = 600;
// Enough to lose one level fifty times over.
constexpr int kMostTurnsWithoutProgress = 4000;
constexpr int kGemsToSpare = 50;  // the dearest offer of more moves

int RoomCount() { return Count(SaveManager::publicData().roomUnlocked); }

// What the line forces the player to tap; anywhere will do for other lines.
std::optional<Vec2> PointThatMovesOn(const DialogueDataRow& line) {
  if (line.forceClickObject.empty()) return Camera::Main().View().Center();
  // The arrow's target wins over the forced object when the line names both.
  const auto targets = ObjectPath::Resolve(line.arrow.empty() ? line.forceClickObject[0] : line.arrow[0]);
  if (targets.empty()) return std::nullopt;
  // Of several matches the middle one is taken: index 2 of five, index 1 of two.
  const Vec2 point = ObjectPath::BoundsOf(*targets[targets.size() / 2]).Center();
  // A target outside the view gives no point, so the turn stays idle and the player looks again
  // after a glance.
  return Camera::Main().View().Contains(point) ? std::optional(point) : std::nullopt;
}

}  // namespace

Player::Player(Driver& driver) : driver(driver), bot(driver) {}

int Player::LevelsWon() {
  return SaveManager::publicData().currentLevelPlayed + SaveManager::privateData().currentChallengingLevel;
}

int Player::CategoriesOwned() {
  int owned = 0;
  for (int room = 0; room < RoomCount(); ++room) owned += Decor().GetCategoryDecorBoughtCount(room);
  return owned;
}

// The room found may still be locked; ChooseRoom checks for that before it tries to enter.
int Player::RoomToFurnish() {
  for (int room = 0; room < RoomCount(); ++room) {
    if (!Decor().IsAllDecorCategoryBought(room)) return room;
  }
  return -1;
}

bool Player::IsHubIdle() {
  const DecorSceneController* hub = DecorSceneController::Find();
  return hub && hub->TakesButtons() && hub->alreadyCheckForPopUp && !hub->isUIAnimatingIn &&
         !hub->transformInProgress && !Core::Instance().BlockInput() && !Dialogues().IsShowing();
}

bool Player::IsMoveDue() {
  // The session is tested first, since the later terms reach through pointers that belong to a
  // running level.
  return SessionAssistant::main && SessionInfo::IsPlaying() && SessionInfo::Mode() == PlayingMode::Wait &&
         !SessionAssistant::main->paused && !FieldAssistant::main->isAddingHeadStartBooster &&
         !SessionInfo::current->IsCompleteTarget();
}

void Player::PlayUntil(const std::function<bool()>& condition) {
  while (!condition()) Act();
}

void Player::Act() {
  if (TakeTurn()) {
    idleTurns = 0;
    // Idle turns are not counted here, so a long wait does not use up the allowance for turns
    // without progress.
    ++turnsSinceProgress;
  } else {
    ++idleTurns;
    driver.Wait(kGlanceSeconds);
  }
  RequireProgress();
}

bool Player::TakeTurn() {
  // Comes before the test of the core, so that the offer gets its answer even if the core is not
  // initialised yet.
  if (Scene::CurrentName() == "InitScene") return Tap({"pos"});  // a language pack is offered
  if (!Core::alreadyInit || Core::Instance().isLoadingScene) return false;
  // The order matters: a dialogue goes before an open window, and a window before the hub or the
  // board beneath it. A window in motion is left alone until it has settled.
  if (Dialogues().IsShowing()) return FollowDialogue();
  if (const WindowController* window = Windows().activeController.Get())
    return !window->IsTweening() && AnswerWindow(*window);
  if (const DecorSceneController* hub = DecorSceneController::Find()) return UseHub(*hub);
  return SessionAssistant::main ? PlayLevel() : Tap({"accept", "play"});
}

void Player::RequireProgress() {
  if (Core::alreadyInit) {
    // Wins and owned categories make one sum: 12 wins and 7 categories give 19, and an eighth
    // category makes it 20, which sets the count of turns back to zero. The exchange stores the
    // new sum while it compares the old one.
    const int now = LevelsWon() + CategoriesOwned();
    if (std::exchange(progress, now) != now) turnsSinceProgress = 0;
  }
  if (idleTurns > kMostIdleTurns || turnsSinceProgress > kMostTurnsWithoutProgress) {
    throw std::runtime_error(fmt::format("The player {} after {} wins: {}",
                                         idleTurns > kMostIdleTurns ? "finds nothing to tap" : "gets nowhere",
                                         LevelsWon(), PrintJson(driver.Run("state"))));
  }
}

// The names are in order of preference: a later one gets its chance only when no object of the
// earlier ones has a point to tap.
bool Player::Tap(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    for (Node* node : FindObjects(name)) {
      if (const std::optional<Vec2> point = Pointer::TapPoint(*node)) return TapAt(*point);
    }
  }
  return false;
}

bool Player::TapAt(Vec2 world) {
  Invoke(beforeTap);
  driver.Tap(Driver::PixelOf(world));
  driver.Wait(kSecondsAfterTap);
  return true;
}

bool Player::TapOnce(const std::string& name) {
  const std::string attempt = fmt::format("{} {}", LevelsWon(), name);
  // The attempt is noted only after a tap that worked, so a button out of reach is tried again
  // next turn. With 12 wins the note reads "12 task"; the thirteenth win makes a new text and so
  // allows another try.
  return !triedSinceWin.contains(attempt) && Tap({name}) && triedSinceWin.insert(attempt).second;
}

bool Player::FollowDialogue() {
  if (Tap({"skip_cancel", "Transformation Panel"})) return true;
  const DialogueRowRef line = Dialogues().CurrentLine();
  const std::optional<Vec2> point = line ? PointThatMovesOn(*line) : std::nullopt;
  return point && TapAt(*point);
}

bool Player::PlayLevel() {
  if (IsMoveDue()) {
    // First step of leaving a level: the pause page then gets "quit" below, and AnswerWindow
    // confirms it.
    if (givesUp) return Tap({"pause"});
    // After a gift of power-ups the board waits for one frame only, and then looks for matches.
    driver.Wait(kGlanceSeconds);
    // Asked again because the wait may have ended the moment for a move. The turn counts as busy
    // either way.
    if (IsMoveDue()) bot.MakeMove();
    return true;
  }
  if (const auto marks = FindObjects("Cancel Mark"); !marks.empty()) return Tap({marks[0]->Parent()->name});
  if (!FindObjects("giveup").empty()) {
    // Gems go on a level only once it has been lost before.
    const bool playsOn = LevelData::Instance().currentLevelFailCount > 0 &&
                         SessionInfo::current->playOnCount < 2 &&
                         Core::Instance().gemsManager->HasAmount(kGemsToSpare);
    // At most two rounds of extra moves: with a playOnCount of 1 it can still play on, with 2 it
    // gives up.
    return Tap({playsOn ? "play" : "giveup"});
  }
  return Tap({"decor", "continue", "Skip Bonus/skip", givesUp ? "quit" : "resume", "close"});
}

}  // namespace tilenook
