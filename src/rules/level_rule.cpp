/*
 * Runs a level from an empty field to its removal. Session builds and presents the board, then
 * steps one pipeline per mode, and the mode that a pipeline yields starts the next. Requests from
 * outside come through SetMode and share the same mode and pipeline, so the loop reads both afresh
 * after every wait. Shuffle, GetNeedToFilledChips and ChangeState walk the slots on behalf of the
 * steps.
 */
#include "rules/level_rule.h"

#include "board/field/content_sound.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "board/scene/control_assistant.h"
#include "board/scene/game_camera.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "events/quests/quest_manager_v2.h"
#include "progression/dialogue/dialogue_manager.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/boosters/booster_tutorial.h"
#include "rules/boosters/head_start.h"
#include "rules/goals/goal_preview.h"
#include "rules/goals/target_panel.h"
#include "rules/hud/board_notices.h"
#include "rules/hud/quest_results.h"

namespace tilenook {
namespace {

constexpr int kShuffleAttempts = 100;
constexpr float kPreviewDelay = 0.5f;
constexpr float kChangeStateSeconds = 0.1f;
// Where the camera waits, below the board, until that is ready to be seen.
constexpr float kWaitingCameraHeight = -5;
constexpr float kWaitingCameraSize = 5;

// A slot takes part only if its chip is also its current content, allows shuffling and has a
// physical color. Everything else keeps its place.
bool CanBeShuffled(const Slot& slot) {
  return slot.chip && slot.GetCurrentContent() == slot.chip.Get() && slot.chip->Is<IShuffled>() &&
         ItemColorUtils::IsPhysicalColor(slot.GetColor());
}

}  // namespace

void LevelRule::Initialize() { sound = GetNode().Get<ContentSound>(); }

void LevelRule::Run() {
  StartRoutine(Session());
  StartRoutine(ControlAssistant::main->ControlRoutine(*this));
}

PlayingMode LevelRule::GetMode() const {
  // While a booster runs, it may report a mode of its own in place of Booster.
  return mode == PlayingMode::Booster ? BoosterAssistant::main->boosterMode.value_or(mode) : mode;
}

// An unforced request changes only the mode and leaves the running pipeline in place. Complete and
// Fail are such requests, so during Gravity, for example, they do nothing.
void LevelRule::SetMode(PlayingMode newMode, bool force) {
  if (force) {
    EnterMode(newMode);
    // The new pipeline takes its first step before the call returns, not in the next frame.
    currentSessionPipeline.Step();
  } else if (GetMode() == PlayingMode::Wait) {
    mode = newMode;
  }
}

void LevelRule::EnterMode(PlayingMode newMode) {
  mode = newMode;
  if (IsEndNear(newMode)) ApproachTheEnd();
  currentSessionPipeline = SessionPipeline(mode);
}

// From then on, the pictures that the level's end shows are decoded a few strips a frame.
void LevelRule::ApproachTheEnd() {
  // The exchange lets this through once per rule, however many late modes follow.
  if (!std::exchange(endDrawsNear, true)) QuestResults::GetPagesReady();
}

Routine LevelRule::Session() {
  reactions = Reaction::GetReactions();
  co_await BuildBoard();
  co_await PresentBoard();

  SessionInfo::current->isPlaying = true;
  SessionInfo::current->Save(true);
  // BuildBoard has left the mode at Gravity, so play begins with that pipeline.
  EnterMode(mode);
  while (!IsKilled()) {
    // A forced request may replace the pipeline during its step, or between two.
    currentSessionPipeline.Step();
    if (!currentSessionPipeline.IsRunning()) break;
    co_await NextFrame();
    const auto* next = currentSessionPipeline.Yielded<PlayingMode>();
    // Without a yielded mode, or with NA, the same pipeline goes on with its next step.
    if (next && *next != PlayingMode::NA) EnterMode(*next);
  }

  SessionInfo::current->isPlaying = false;
  // Unforced requests count only in Wait, so from here on they are ignored.
  mode = PlayingMode::NA;
  FieldAssistant::main->RemoveField();
}

Routine LevelRule::BuildBoard() {
  co_await FieldAssistant::main->CreateField();
  if (const auto* page = UIAssistant::main->GetDefaultPage()) UIAssistant::main->ShowPage(*page, true);
  // The shuffle is immediate because the board is not on show yet, and the chips need no glide.
  if (!IsThereAnyMoves()) {
    Log::Info("There is no any moves");
    Shuffle(true);
  }
  co_await UIAssistant::WaitForPanels();
  UIAssistant::main->ShowPage("Field");
  FieldAssistant::main->uiTargetPanel->HideCounters(true);
  co_await UIAssistant::WaitForPanels();

  GameCamera::main->SetPosition(kWaitingCameraHeight, kWaitingCameraSize);
  Project::onLevelCreate.Raise();
  mode = PlayingMode::Gravity;
  co_await NextFrame();
  // Falls between the two events, so listeners of onLevelStart find the indexes updated, while
  // those of onLevelCreate run before that.
  SessionInfo::current->DeepIndexUpdate(true);
  Project::onLevelStart.Raise();
  co_await NextFrame();
  GameCamera::main->ShowField();
  SessionAssistant::fieldCreated = true;
}

// Session marks the level as being played only after this routine, so the preview, the tutorial
// call and the head start all come before the first mode.
Routine LevelRule::PresentBoard() {
  FieldAssistant::main->TweenOutSlots();
  co_await WaitUntil([] { return FieldAssistant::main->initialized; });
  BoardNotices::main->TryShowTooltip();
  needToFilledChipList = GetNeedToFilledChips();
  FieldAssistant::main->RaiseBoard();

  const Ref<GoalPreview> preview = FieldAssistant::main->goalPreview;
  preview->SetInitialAnimation();
  co_await WaitSeconds(kPreviewDelay);
  preview->ShowPreview();
  co_await WaitWhile([preview] { return preview->IsShowing; });
  // The preview serves once per level and is removed as soon as it stops showing.
  preview->GetNode().Destroy();

  if (LevelData::Instance().IsNormalLevel()) {
    // The level counts as lost until it is won.
    QuestManagerV2::UpdateSteps();
    QuestManagerV2::UpdateQuestStatus(QuestStatus::NotWon);
    if (Dialogues().CheckForAvailableTutorial()) {
      BoosterTutorial::main->TutorialBoosterCall(static_cast<DialogueID>(Dialogues().CurrentDialogueId()));
    }
  }
  co_await HeadStart::main->AddHeadStartBooster(QuestManagerV2::CurrentSteps());
}

bool LevelRule::Shuffle(bool immediate) {
  std::vector<Slot*> slots;
  std::vector<IChip*> chips;
  for (const Ref<Slot>& slot : Slot::allActive) {
    if (!CanBeShuffled(*slot)) continue;
    slots.push_back(slot.Get());
    chips.push_back(slot->chip.Get());
  }

  // Starting from false forces at least one shuffle, even on a board that already has a move.
  bool playable = false;
  for (int attempt = 0; attempt < kShuffleAttempts && !playable; ++attempt) {
    // All chips leave their slots before any is seated, so none is set into a slot that still
    // holds another from the last attempt.
    for (IChip* chip : chips) chip->ParentRemove();
    chips = Utils::Unsort(std::move(chips));
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetChip(chips[i]);
    playable = !IsThereAnySolutions() && IsThereAnyMoves();
  }
  // Runs after a failure too: after 100 attempts the chips stay in the last arrangement, and the
  // caller learns of it from the result.
  for (IChip* chip : chips) {
    SpriteHelper::SortForCell(*chip, *chip->slot);
    if (immediate) chip->GetNode().SetLocalPosition({});
  }
  return playable;
}

std::vector<Ref<INeedToFilled>> LevelRule::GetNeedToFilledChips() {
  std::vector<Ref<INeedToFilled>> collectors;
  for (const Ref<Slot>& slot : Slot::allActive) {
    for (auto* collector : {slot->chip.As<INeedToFilled>(), slot->block.As<INeedToFilled>()}) {
      // Content that several slots refer to is met once for each, but is listed once.
      if (collector && !tilenook::Contains(collectors, collector)) collectors.emplace_back(collector);
    }
  }
  return collectors;
}

Routine LevelRule::ChangeState() {
  bool told = false;
  for (const Ref<Slot>& slot : Slot::all) {
    for (auto* content : {slot->chip.As<ISlotContent>(), slot->block.As<ISlotContent>()}) {
      if (!content || !content->Is<IGameMoveDependable>()) continue;
      content->OnGameMoveChanged();
      told = true;
    }
  }
  // The pause gives the told contents time to change. If there were none, no time is added.
  co_await WaitSeconds(told ? kChangeStateSeconds : 0);
}

}  // namespace tilenook
