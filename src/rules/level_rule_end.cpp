/*
 * Brings a level to its end, in steps that hand over to each other by yielding the next
 * PlayingMode. CelebrateGoals notes the moves left and announces the success, RunBonus plays the
 * end bonus one round at a time, and Win or Lose shows the result and closes the session through
 * EndLevel. Win, the payout and the test record all work from moveLeftBeforeBonus, so
 * CelebrateGoals has to come before them. Code that follows a yielded mode relies on the routine
 * not being resumed there.
 */
#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "decor/decor_scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas_group.h"
#include "events/collector/moves_collector.h"
#include "events/common/event_panel.h"
#include "events/daily/level_of_the_day.h"
#include "events/quests/quest_manager_v2.h"
#include "events/weekend/weekly_event.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/testing/testing_manager.h"
#include "progression/game_status.h"
#include "progression/star_box/level_star.h"
#include "rules/complete_bonus.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/target_panel.h"
#include "rules/hud/quest_results.h"
#include "rules/hud/win_screen.h"
#include "rules/level_rule.h"
#include "services/analytics/wrapper_class.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/level/w_level_failed.h"
#include "ui/level/w_progress_lose_info.h"
#include "ui/lives/life_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Set by CelebrateGoals and by Lose; Win and Lose put the factor back to 1 when their screens are
// done.
constexpr float kDuckedMusic = 0.25f;
constexpr float kPanelSwapSeconds = 1;
// Compared with the count before the current win is added: at 19 there is no offer yet, at 20
// there is.
constexpr int kLevelsBeforeAdOffer = 19;

SessionInfo& Level() { return *SessionInfo::current; }
FieldAssistant& Field() { return *FieldAssistant::main; }

// Challenges and event levels pay no money, and so have no end bonus.
bool PaysMoney() {
  const LevelData& levels = LevelData::Instance();
  return levels.IsNormalLevel() && !levels.HasPassedNormalLeveling();
}

// The order matters: both events must be raised before ClearDelegates, or their listeners would
// hear nothing. The saved session goes last, so a level that has ended leaves none behind.
void EndLevel(const Event<>& outcome) {
  outcome.Raise();
  Project::onLevelEnd.Raise();
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
}

void CollectMoves(int movesLeft) {
  if (!MovesCollector::Instance().IsCounting()) return;
  MovesCollector::Instance().AddMovesCount(movesLeft);
  EventPanel::Instance().TweenInItem();
}

// Files the attempt under currentLevelPlayed + 1, so a win must be recorded before that count is
// raised. With 4 levels played, the attempt belongs to level 5.
void RecordTestAttempt(int movesLeft, const std::string& goalsLeft, bool won) {
  int powerUps = 0;
  for (const auto& [status, count] : GameStatus::Instance().CurrentSessionStatus()) {
    if (status == Status::generate_drill || status == Status::generate_bomb ||
        status == Status::generate_battery) {
      powerUps += count;
    }
  }
  TestingManager::UpdateTestingData(SaveManager::publicData().currentLevelPlayed + 1,
                                    {movesLeft, goalsLeft, powerUps, won});
}

// Tells what the loss would cost in the weekday quest, if anything.
Routine CheckProgressLoseInfo() {
  // Only the Monday and Wednesday steps count as a stake; with both at zero, or outside normal
  // levels, the routine ends without a notice.
  const QuestSteps steps = QuestManagerV2::CurrentSteps();
  const bool isAtStake = steps.monday > 0 || steps.wednesday > 0;
  if (!isAtStake || !LevelData::Instance().IsNormalLevel()) co_return;
  const Ref<WProgressLoseInfo> notice = SessionAssistant::main->ProgressLoseWindow;
  notice->stakes = {steps.wednesday, QuestTotalSteps(QuestType::DaruvezIdadidero), steps.monday};
  co_await SessionAssistant::main->ShowTournamentOnLoseInfo();
  // Holds Lose back until the notice is closed, so that the window for the failed level does not
  // open over it.
  co_await WaitWhile([notice] { return notice->IsShowing(); });
}

}  // namespace

// Joins the goals into one string with a bar after each, the last included: a finished goal beside
// one with 12 to go gives "0|12|". Without counters the string is empty.
std::string LevelRule::GetGoalLeft() {
  std::string text;
  for (const Ref<TargetCounter>& counter : Field().uiTargetPanel->counters) {
    text += (counter->complete ? "0" : counter->counter->GetText()) + "|";
  }
  return text;
}

Routine LevelRule::CelebrateGoals() {
  // Keeps this routine from running twice: TargetChecking comes round again after each bonus
  // round, and PostSessionModes then skips the celebration.
  targetIsReached = true;
  const Ref<Animator> animator = Field().levelCompleteAnimator;
  animator->GetNode().SetActive(true);
  Audio::DuckMusic(kDuckedMusic);
  Audio::PlaySound("Sounds/SFX/level_complete");
  bonusCoins = defaultBonusCoins;
  // Copied before any bonus logic runs, as the payout must not depend on what the bonus does to
  // the live count.
  moveLeftBeforeBonus = Level().GetMovesCount();
  GameStatus::Instance().Add(Status::earn_moves, moveLeftBeforeBonus);
  if (PaysMoney()) {
    TweenAlpha(*Field().goalContainer, 0, kPanelSwapSeconds);
    TweenAlpha(*Field().coinContainer, 1, kPanelSwapSeconds);
    Field().coinContainer->GetNode().Child("Amount").Require<Label>().Show(Utilities::AddCommas(bonusCoins));
  }
  co_await animator->WaitWhilePlaying();
  animator->GetNode().SetActive(false);
}

// Entered once per bonus round. Each round yields Gravity, the board settles, and TargetChecking
// leads back here until the bonus is complete or has been skipped.
Routine LevelRule::RunBonus() {
  // A test build plays no bonus and shows no win screen: it records the attempt, counts the level
  // and goes straight to the start window. Recording comes before the increment, which would
  // otherwise shift the level number by one.
  if (TestingManager::TESTING_BUILD()) {
    RecordTestAttempt(moveLeftBeforeBonus, GetGoalLeft(), true);
    EndLevel(Project::onLevelComplete);
    ++SaveManager::publicData().currentLevelPlayed;
    SaveManager::SaveGame();
    Windows().ShowWindow("Decor/WHeadStartBooster");
    co_return;
  }
  Level().Save();
  if (!PaysMoney()) co_yield PlayingMode::YouWin;

  UIAssistant::main->ShowPage("SkipBonus");
  // Created in the first round and kept for the later ones, so its progress carries over and the
  // start sound is heard once at most.
  if (!bonus) {
    bonus = Content::Emit(Level().design.bonus);
    if (!bonus->IsComplete()) Audio::PlaySound("Sounds/SFX/bonus_start");
  }
  if (bonus->IsComplete()) co_yield PlayingMode::YouWin;
  co_await StartRoutine(bonus->Logic());
  co_yield Level().bonusSkipped ? PlayingMode::YouWin : PlayingMode::Gravity;
}

Routine LevelRule::Win() {
  WinScreen& screen = *Field().winScreen;
  UIAssistant::main->HideAll();
  Field().HideField();
  screen.Open();
  const LevelType type = LevelData::Instance().currentLevelType;
  if (type == LevelType::LevelOfTheDay) {
    screen.PlayCustomResult();
  } else {
    screen.PlayStar();
  }
  // Raised before the rewards below, so listeners still find the level counters as they were
  // during play.
  EndLevel(Project::onLevelComplete);

  if (type == LevelType::Normal) co_await WinNormalLevel();
  if (type == LevelType::LevelOfTheDay) LevelOfTheDay::Instance().CompleteLevel();
  if (type == LevelType::WeeklyEvent) WeeklyEvent::Instance().CompleteLevel(moveLeftBeforeBonus);

  Audio::PlaySound("Sounds/SFX/get_star");
  Audio::DuckMusic(1);
  // Comes after the payout and the quest animations, so the player cannot leave the screen halfway
  // through them.
  screen.AllowLeaving();
  GameStatus::Instance().Add(Status::complete_level, 1);
}

Routine LevelRule::WinNormalLevel() {
  // Before the level is counted: the win that unlocks an event is not yet part of it.
  const bool fillsJar = QuestManagerV2::IsActive(QuestType::DaruvezIdadidero);
  const bool climbsLadder = QuestManagerV2::IsActive(QuestType::ZuvaruVuvoda);
  // Read before the status update, so the animations below start from the steps held before this
  // win.
  const QuestSteps steps = QuestManagerV2::CurrentSteps();
  QuestManagerV2::UpdateQuestStatus(QuestStatus::Won);
  // The moves go to the collector only if neither quest was active when the level was won.
  if (!fillsJar && !climbsLadder) CollectMoves(moveLeftBeforeBonus);
  // Pays and saves before the animations, so closing the game while they play does not cost the
  // reward.
  PayNormalWin();

  const Ref<Node> screen = Field().winScreen->GetNode();
  if (fillsJar || climbsLadder) Field().winScreen->MakeWay();
  // When both quests are active, only this one is animated.
  if (fillsJar) {
    co_await QuestResults::AnimateDaruvezIdadidero(screen, steps.wednesday);
  } else if (climbsLadder) {
    co_await QuestResults::AnimateZuvaruVuvoda(screen, steps.monday, true);
  }
}

void LevelRule::PayNormalWin() {
  WinScreen& screen = *Field().winScreen;
  // Replaces the plain default that CelebrateGoals showed: with a default of 20 and 7 moves left,
  // the win is worth 27 coins.
  bonusCoins = moveLeftBeforeBonus + defaultBonusCoins;
  LifeManager::Instance().ForceChangeLife(1);
  if (PaysMoney()) {
    int& played = SaveManager::publicData().currentLevelPlayed;
    if (played > kLevelsBeforeAdOffer &&
        WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::LevelCompleteBonus)) {
      screen.OfferDouble(bonusCoins);
    }
    ++played;
    screen.ShowEarned("money", bonusCoins);
    Core::Instance().coinsManager->Add(bonusCoins);
    LevelData::ResetLevelSpendingData();
  } else {
    // Levels that pay no money advance a counter of their own and give a fixed number of gems,
    // whatever moves are left.
    ++SaveManager::privateData().currentChallengingLevel;
    screen.ShowEarned("gem", defaultBonusGem);
    Core::Instance().gemsManager->SetPanelToNull(true);
    Core::Instance().gemsManager->Add(defaultBonusGem);
  }
  LevelStar::Instance().IncreaseCounter(1);
  SaveManager::playerData().consecutiveFailCount = 0;
  LevelData::Instance().currentLevelFailCount = 0;
  // Follows every change to the saved data above; a new reward or counter must be placed before it
  // to be part of this save.
  SaveManager::SaveGame();
  ++DecorSceneController::LEVEL_COMPLETED_THIS_SESSION;
}

Routine LevelRule::Lose() {
  // A failed reshuffle loses with moves in hand, so only added ones let play go on.
  const int movesAtLoss = Level().GetMovesCount();
  const std::string goalsAtLoss = GetGoalLeft();
  Audio::DuckMusic(kDuckedMusic);
  Audio::PlaySound("Sounds/SFX/level_failed");
  co_await NextFrame();
  co_await UIAssistant::WaitForPanels();
  co_await NextFrame();

  if (!TestingManager::TESTING_BUILD()) co_await CheckProgressLoseInfo();
  co_await SessionAssistant::main->Lose();
  co_await WaitWhile([] { return SessionAssistant::main->windowFailed->IsShowing(); });
  // Waited for after the failed window, as the offer of free moves may still be open once that one
  // has closed.
  co_await WaitWhile([] { return Windows().IsWindowCurrentlyActive("WFreeMoves"); });
  Audio::DuckMusic(1);
  // Starting from 0, five added moves give 5 > 0 and play resumes. After a failed reshuffle with 8
  // in hand, 8 > 8 is false and the level ends.
  if (Level().GetMovesCount() > movesAtLoss) co_yield PlayingMode::Gravity;
  EndLevel(Project::onLevelFailed);
  if (TestingManager::TESTING_BUILD()) RecordTestAttempt(movesAtLoss, goalsAtLoss, false);
}

}  // namespace tilenook
