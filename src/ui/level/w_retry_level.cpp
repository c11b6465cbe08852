/*
 * Runs the window that follows a lost attempt. Creating it takes the boosters of that attempt out
 * of LevelData and offers them again in the picker; the new attempt gets whatever the picker
 * spends when Play is pressed. If the ZuvaruVuvoda quest is running on a normal level, the frame
 * moves aside once the window is open and the quest's step is animated.
 */
#include "ui/level/w_retry_level.h"

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "engine/audio/audio.h"
#include "events/daily/level_of_the_day.h"
#include "events/daily/loss_marks.h"
#include "events/quests/quest_look.h"
#include "events/quests/quest_manager_v2.h"
#include "frame/core.h"
#include "rules/hud/quest_results.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kLossY = 262;
constexpr float kMakeWaySeconds = 0.3f;

}  // namespace

void WRetryLevel::Build(Node& root) {
  Controller().closableByPressingBack = false;
  frame = Kit::AddWindowFrame(root, {.size = {1000, 980}, .closeButton = false, .at = {0, -35}});
  Kit::AddRoundButton(*frame, "quit", {{-42, -42}, Kit::kRoundButtonSize, Anchor::kTopRight}, Tone::Red,
                      "close");
  picker = HeadStartPicker::Build(*frame, -82);
  Kit::AddButton(*frame, "play", {{0, -342}, {480, 160}}, Tone::Green, {"try_again", "Try again"});
}

void WRetryLevel::OnCreate() {
  LevelData& levels = LevelData::Instance();
  // The exchange leaves usedBoosterID empty, so old boosters do not carry over unless they are
  // picked again.
  picker->Preselect(std::exchange(levels.usedBoosterID, {}));
  ShowLevelTitle(*frame);
  if (levels.currentLevelType == LevelType::LevelOfTheDay) {
    LossMarks::Create(*frame, {{0, kLossY}, {550, 170}}).Show(LevelOfTheDay::GetLevelLoseCount(), true);
  } else {
    AddLossPicture(*frame, {{0, kLossY}, {220, 220}});
  }
  Audio::PlaySound("Sounds/SFX/life_lost");
}

void WRetryLevel::OnWindowOpen() {
  const int step = QuestManagerV2::CurrentStep(QuestType::ZuvaruVuvoda);
  // A press may come before the window has finished opening, and then no animation should start.
  if (blockClick || step == 0 || !LevelData::Instance().IsNormalLevel()) return;
  questLayer = Kit::AddLayer(GetNode(), "Quest");
  TweenAnchoredMoveX(*frame, QuestLook::kWindowShift, kMakeWaySeconds);
  StartRoutine(QuestResults::AnimateZuvaruVuvoda(questLayer, step, false));
}

void WRetryLevel::OnUpdate() {
  if (ConsumeBackKey()) OnButtonClick("quit");
}

void WRetryLevel::OnButtonClick(std::string_view button) {
  if (std::exchange(blockClick, true)) return;
  PlayClickSound();
  if (questLayer) questLayer->Destroy();
  if (button == "quit") return SessionAssistant::main->Quit();
  // Spend runs before the window closes; the list is written before RestartLevel so that the new
  // attempt starts with it.
  CloseWindow([boosters = picker->Spend()] {
    LevelData::Instance().usedBoosterID = boosters;
    SessionAssistant::main->RestartLevel();
  });
}

void WRetryLevel::OnWindowClosed() { Core::Instance().tooltipManager->HideTooltipImmediately(); }

}  // namespace tilenook
