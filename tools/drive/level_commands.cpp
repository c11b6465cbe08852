/*
 * Brings the game to the hub or into a level, and acts on the cells of the board. Both ways in
 * wait for a settled scene and mark the dialogues as shown before they load a scene. The level
 * command goes through the hub command first, and both level starts end in AwaitFirstMove, so the
 * board is waiting for a move when they return. A start that runs out of time throws.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "board/field/slot.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "bot/level_bot.h"
#include "decor/decor_scene_controller.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_io.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "rules/goals/i_level_goal.h"
#include "ui/lives/life_manager.h"

namespace tilenook {
namespace {

// Game seconds for each wait, not for a whole command: at 60 frames a second, up to 3600 frames.
constexpr double kPatience = 60;
// Indexed by the value of PlayingMode, so the order must follow that enum; a value past the end
// makes the lookup throw.
constexpr std::array kModeNames{
    "NA",    "Wait",   "Matching", "Gravity", "Reaction",     "TargetChecking", "Shuffle", "ResourceChecking",
    "Bonus", "YouWin", "YouLose",  "Booster", "ChangingState"};

Vec2 PixelOfCell(double x, double y) {
  // Coordinates are rounded, so 2.4 and 2 name the same cell.
  const Slot* slot = Slot::HasSlot(RoundToInt(x), RoundToInt(y));
  if (!slot) throw std::runtime_error(fmt::format("There is no cell {} {}", x, y));
  return Driver::PixelOf(slot->GetNode().Position());
}

bool IsSceneSettled() {
  return Core::alreadyInit && !Core::Instance().isLoadingScene && Scene::CurrentName() != "InitScene";
}

void AwaitFirstMove(Driver& driver) {
  driver.RunUntil(IsSceneSettled, kPatience);
  // Also stops when there is no SessionAssistant, rather than running out the whole time. The
  // check of the mode below decides, which is why the results of both waits can be ignored.
  driver.RunUntil([] { return SessionInfo::Mode() == PlayingMode::Wait || !SessionAssistant::main; },
                  kPatience);
  if (SessionInfo::Mode() != PlayingMode::Wait)
    throw std::runtime_error("The level did not get to its first move");
}

// One amount for each counter on the screen: a colour goal has several.
std::vector<int> GoalsLeft(const SessionInfo& session) {
  std::vector<int> left;
  for (const Ref<ILevelGoal>& goal : session.goals) {
    if (const auto* colors = goal.As<IColorGoal>()) {
      // A count below zero shows as 0: targets of 5 and -1 give 5 and 0.
      for (const auto& entry : colors->colorTarget) left.push_back(std::max(entry.second, 0));
    } else if (goal) {
      left.push_back(goal->IsComplete() ? 0 : goal->GetCurrentTargetLeft());
    }
  }
  return left;
}

}  // namespace

std::string_view PlayingModeName() {
  // The board is in the mode Gravity long before it starts to play.
  return SessionInfo::IsPlaying() ? kModeNames.at(static_cast<size_t>(SessionInfo::Mode())) : kModeNames[0];
}

void AddLevelState(Json& answer) {
  // Outside a level the answer stays as it was.
  if (!SessionAssistant::main || !SessionInfo::current) return;
  answer["mode"] = PlayingModeName();
  answer["moves"] = SessionInfo::current->GetMovesCount();
  answer["score"] = SessionInfo::current->GetScore();
  answer["goals"] = GoalsLeft(*SessionInfo::current);
}

void HubCommand(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
  if (!driver.RunUntil(IsSceneSettled, kPatience)) throw std::runtime_error("The game did not start");
  MarkEveryDialogueShown(driver);
  // As the title's play button does.
  Core::Instance().InitAmazonRequiredManagers({});
  Core::Instance().timeManager->canUpdateLoginInfoToDB = true;
  Core::Instance().LoadScene(SceneID::DecorScene,
                             {.onComplete = [] { Core::Instance().SetBlockInput(false); }});
  const auto takesTaps = [] {
    const DecorSceneController* hub = DecorSceneController::Find();
    // A settled scene is not enough: the hub must also have done its check for pop-ups, and not be
    // blocking clicks.
    return IsSceneSettled() && hub && hub->alreadyCheckForPopUp && !hub->blockClick;
  };
  if (!driver.RunUntil(takesTaps, kPatience)) throw std::runtime_error("The hub did not come up");
}

void StartLevelAtOnce(Driver& driver) {
  if (!driver.RunUntil(IsSceneSettled, kPatience)) throw std::runtime_error("The game did not start");
  MarkEveryDialogueShown(driver);
  LevelData::Instance().currentLevelType = LevelType::Normal;
  LifeManager::Instance().ReducesLives(1);
  Core::Instance().LoadScene(SceneID::Match3Scene);
  AwaitFirstMove(driver);
}

void LevelCommand(Driver& driver, Arguments& arguments, Json& answer) {
  HubCommand(driver, arguments, answer);
  LevelData::Instance().currentLevelType = LevelType::Normal;
  // HubCommand has just seen the hub in place, so Find is not null here.
  DecorSceneController::Find()->PlayM3();
  // IsSceneSettled already holds in the hub. Without this wait, AwaitFirstMove could look at the
  // session before the level's scene is there, and fail.
  driver.RunUntil([] { return !DecorSceneController::Find(); }, kPatience);
  AwaitFirstMove(driver);
}

void AutoplayCommand(Driver& driver, Arguments& /*arguments*/, Json& answer) {
  const LevelResult result = LevelBot(driver).Play();
  answer["won"] = result.won;
  answer["moves_left"] = result.movesLeft;
  answer["score"] = result.score;
}

void CellCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::vector<double> at = arguments.Numbers(2);
  driver.Tap(PixelOfCell(at[0], at[1]));
}

void SwapCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::vector<double> at = arguments.Numbers(4);
  driver.Drag(PixelOfCell(at[0], at[1]), PixelOfCell(at[2], at[3]));
}

}  // namespace tilenook
