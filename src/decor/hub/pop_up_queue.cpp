// What pops up, one thing after another, each time the player comes to the hub.

#include <array>

#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/login_days.h"
#include "decor/prestige/prestige_manager.h"
#include "events/bonus/daily_reward.h"
#include "events/cards/card_deck.h"
#include "events/collector/moves_collector.h"
#include "events/collector/w_moves_collector.h"
#include "events/daily/level_of_the_day.h"
#include "events/daily/w_level_of_the_day.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/w_quest.h"
#include "events/weekend/weekly_event.h"
#include "events/weekend/weekly_event_window.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/star_box/level_star.h"
#include "progression/tasks/task_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Hub = Ref<DecorSceneController>;

// A change of scene closes every window too, and the queue must not take that for its turn.
Wait NextTurn() {
  // Ends at once if nothing is open. The wheel is asked separately from the active window.
  return WaitWhile([] {
    return Windows().CurrentActiveWindow() || FortuneWheel::Instance().IsShowingWindow() ||
           Core::Instance().isLoadingScene;
  });
}

// The hub is not needed here, but every step has the same signature so that all fit in one array.
Routine WaitForTheScene(Hub /*hub*/) {
  co_await WaitWhile([] { return Core::Instance().isLoadingScene; });
  co_await DialogueOver();
}

Routine FlyEarnedStar(Hub hub) {
  if (LevelStar::Instance().ShouldShowStarAnim()) co_await hub->AnimateEarnedStar();
}

// In a routine of its own: a queue that is stopped halfway must not leave the button shrunk.
Routine RestylePlayButton(Hub hub) {
  if (LevelData::Instance().HasPassedNormalLeveling())
    co_await hub->StartRoutine(hub->TweenChangePlayButton());
}

// The check may start a dialogue, and a dialogue may lead to the celebration of a finished room.
// Both must be over before the queue opens a window on top of them. RoomTransformation clears
// transformInProgress as its very last act.
Routine PlayTutorials(Hub hub) {
  Dialogues().CheckForAvailableTutorial();
  co_await DialogueOver();
  co_await WaitWhile([hub] { return hub->transformInProgress; });
}

Routine OfferDailyCards(Hub hub) {
  if (CardDeck::IsOffered()) hub->OpenWithInterfaceOut("Decor/WDailyBonus");
  // There is nothing to wait for, but without a co_return the function would not be a coroutine.
  co_return;
}

Routine OfferDailyRewards(Hub hub) {
  if (DailyReward::AnyRewardToClaim()) hub->OpenWithInterfaceOut("Decor/WBonus");
  co_return;
}

// Opens the same window as the step before. The test is made only when this step's turn comes, so
// a reward claimed in the meantime does not open it again.
Routine OfferLoginReward(Hub hub) {
  if (IsLoginRewardDue()) hub->OpenWithInterfaceOut("Decor/WBonus");
  co_return;
}

Routine OfferWeekendEvent(Hub /*hub*/) {
  // A reference into the record: clearing it below changes what SaveGame writes.
  bool& isFirstTime = SaveManager::privateData().firstTimeUnlockWeeklyEvent;
  // The weekend event and the level of the day take different visits, so that they don't both come
  // up at once. Unless the variant is 1, a session count of 0 belongs to this step and a count of
  // 1 to the next. With variant 1, just the first offer after unlocking is left.
  const bool isItsVisit =
      Core::Instance().popUpVariantValue != 1 && DecorSceneController::decorSessionCount == 0;
  // The first-time flag is cleared only after this test, so an event that can't be shown yet keeps
  // its first offer for a later visit.
  if (!(isFirstTime || isItsVisit) || !WeeklyEvent::Instance().ShouldShowWindow()) co_return;
  isFirstTime = false;
  SaveManager::SaveGame();
  WeeklyEventWindow::Open();
}

Routine OfferLevelOfTheDay(Hub /*hub*/) {
  bool& isFirstTime = SaveManager::privateData().firstTimeUnlockLOTD;
  const bool isItsVisit =
      Core::Instance().popUpVariantValue != 1 && DecorSceneController::decorSessionCount == 1;
  if (!(isFirstTime || isItsVisit) || !LevelOfTheDay::HasUnlocked() ||
      !LevelOfTheDay::Instance().IsPlayable())
    co_return;
  // Comes after the other tests, so the flag is used up only when the window is really about to
  // open. Once it is set, even a first offer is skipped.
  if (std::exchange(DecorSceneController::ALREADY_LEVEL_OF_THE_DAY, true)) co_return;
  isFirstTime = false;
  SaveManager::SaveGame();
  WLevelOfTheDay::Open();
}

Routine OfferMovesCollector(Hub hub) {
  // Unlike the two events above, this one has no first-time exception: with variant 1 it never
  // opens from here.
  if (Core::Instance().popUpVariantValue == 1 || !MovesCollector::Instance().CanPopUpWindow()) co_return;
  if (std::exchange(DecorSceneController::ALREADY_SHOW_MOVE_COLLECTOR, true)) co_return;
  hub->TweenOutAllUI();
  WMovesCollector::Open(false);
}

// The quest's view stands where the hub's buttons do.
void OfferQuest(DecorSceneController& hub, QuestType quest, bool& isFirstTime, std::string_view window) {
  // A first offer is made under any variant, but still not if hasShowPopUp is set for the quest or
  // the quest is not active.
  const bool isWanted = isFirstTime || Core::Instance().popUpVariantValue != 1;
  if (!isWanted || QuestManagerV2::hasShowPopUp[quest] || !QuestManagerV2::IsActive(quest)) return;
  isFirstTime = false;
  SaveManager::SaveGame();
  hub.OpenWithInterfaceOut(window);
}

Routine OfferWednesdayQuest(Hub hub) {
  // The flag goes in by reference, so that OfferQuest can clear this quest's own entry in the
  // record.
  OfferQuest(*hub, QuestType::DaruvezIdadidero, SaveManager::privateData().firstTimeUnlockDaruvezIdadidero,
             WQuest::kWednesdayPath);
  co_return;
}

Routine OfferMondayQuest(Hub hub) {
  OfferQuest(*hub, QuestType::ZuvaruVuvoda, SaveManager::privateData().firstTimeUnlockZuvaruVuvoda,
             WQuest::kMondayPath);
  co_return;
}

Routine OfferTasks(Hub hub) {
  if (hub->alreadyShowWTask || !Tasks().ShouldShowWTask()) co_return;
  // Takes the same path as a press of the button.
  hub->OnButtonClicked("task");
  Tasks().UpdateAutoPopupData();
}

Routine RunQueuedActions(Hub /*hub*/) {
  auto& actions = DecorSceneController::popUpActionList;
  while (!actions.empty()) {
    // Copied and taken off the list before it runs. The action may itself add to the list or clear
    // it, as PlayM3 does, and a reference to the front would then dangle. An action added
    // meanwhile gets its turn in this same loop.
    const Action action = actions.front();
    actions.erase(actions.begin());
    action();
    co_await NextTurn();
  }
}

Routine OfferPrestigeReward(Hub hub) {
  if (Prestige().CanClaimReward() && !SaveManager::privateData().isFreeDecorRoom)
    hub->OnButtonClicked("prestige");
  co_return;
}

// A step does nothing unless it is due. The next one begins once every window has closed.
constexpr std::array kSteps = {
    WaitForTheScene,      //
    FlyEarnedStar,        //
    RestylePlayButton,    //
    PlayTutorials,        //
    OfferDailyCards,      //
    OfferDailyRewards,    //
    OfferLoginReward,     //
    OfferWeekendEvent,    //
    OfferLevelOfTheDay,   //
    OfferMovesCollector,  //
    OfferWednesdayQuest,  //
    OfferMondayQuest,     //
    OfferTasks,           //
    RunQueuedActions,     //
    OfferPrestigeReward,  //
};

}  // namespace

// Runs the steps strictly in the order of kSteps and waits after each until no window is open. A
// step tests its own condition when its turn comes, so what the player did in an earlier window
// counts.
Routine DecorSceneController::RunPopUpQueue() {
  isCheckingPopUp = true;
  for (const auto step : kSteps) {
    co_await step(this);
    co_await NextTurn();
  }
  isCheckingPopUp = false;
}

// The short form of the queue, after a purchase: a tutorial if there is one, then the prestige
// reward. Windows must be closed first, or the prestige window would open over them.
Routine DecorSceneController::OnCompleteBuyDecorCor() {
  Dialogues().CheckForAvailableTutorial();
  co_await DialogueOver();
  co_await WindowsClosed();
  co_await OfferPrestigeReward(this);
}

}  // namespace tilenook
