/*
 * Runs the window shown before a level, from sliding in the panels beside it to starting the level
 * with the chosen boosters. One flag, blockClick, ties the steps together: it is set by the first
 * press, during the hand-over to the collector's window and on closing, and while it is set no
 * press is answered and the shop does not slide in. Play and Close both leave through
 * CloseWithQuest, and the level starts only in the callback passed to it.
 */
#include "ui/level/w_head_start_booster.h"

#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "events/collector/moves_collector.h"
#include "events/collector/moves_collector_button.h"
#include "events/common/event_panel.h"
#include "events/quests/quest_look.h"
#include "events/quests/quest_view.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/testing/testing_controller.h"
#include "frame/testing/testing_manager.h"
#include "progression/dialogue/dialogue_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/control_helpers.h"

namespace tilenook {
namespace {

constexpr float kHandOverSeconds = 0.25f;

void SlideSidesOut() {
  EventPanel::Instance().TweenOutItem();
  Core::Instance().boosterShopManager->TweenOutBoosterShop();
}

}  // namespace

void WHeadStartBooster::Build(Node& root) {
  // OnUpdate handles the back key instead, so that it goes through OnButtonClick and takes the
  // same steps as a press.
  Controller().closableByPressingBack = false;
  frame = Kit::AddWindowFrame(root, {.size = {1000, 800}});
  picker = HeadStartPicker::Build(*frame, 30);
  picker->onUnlockedTap.Subscribe(
      *this, [] { DialogueChannels::DialogueEvent.Raise("headstart_booster_selected"); });
  Kit::AddButton(*frame, "play", {{0, -250}, {480, 170}}, Tone::Green, {"play", "Play"})
      .GetNode()
      .Add<TweenButtonScale>();
}

void WHeadStartBooster::OnStart() {
  if (!blockClick) EventPanel::Instance().TweenInItem();
  ShowBoosterShop();
  if (TestingManager::TESTING_BUILD()) {
    AddTestingController();
  } else if (auto* hub = DecorSceneController::Find()) {
    hub->TweenOutAllUI();
  }
  ShowLevelTitle(*frame);
}

void WHeadStartBooster::AddTestingController() {
  testingController =
      Templates::Instantiate("Testing/TestingController", frame.Get()).Require<TestingController>();
  testingController->onLevelChanged.Subscribe(*this, [this] {
    ShowLevelTitle(*frame);
    UpdateView();
  });
  // With the button hidden, OnUpdate ignores the back key as well.
  frame->Child("close").SetActive(TestingManager::pausing);
}

void WHeadStartBooster::HostQuest(QuestType quest, bool showTitle) {
  hostedQuest = quest;
  showsQuestTitle = showTitle;
  frame->GetRect().SetAnchoredPosition(frame->GetRect().AnchoredPosition() +
                                       Vec2{QuestLook::kWindowShift, 0});
}

void WHeadStartBooster::OnWindowOpen() {
  if (blockClick) return;
  if (hostedQuest) questView = QuestView::ShowIn(GetNode(), *hostedQuest, false, showsQuestTitle);
  for (const DialogueID tutorial : {DialogueID::DoubleDrill_Tutorial, DialogueID::DoubleBomb_Tutorial,
                                    DialogueID::DoubleBattery_Tutorial}) {
    // At most one tutorial is tried per opening: the first not yet shown, even if its requirement
    // is not met. With the drill's shown and the bomb's not, only the bomb's is tried.
    if (Dialogues().IsDialogueShown(tutorial)) continue;
    Dialogues().ShowDialogueIfMetRequirement(tutorial);
    break;
  }
  ShowBoosterShop();
  IntroduceMovesCollector();
}

// Once, the collector's window takes this one's place. A tutorial that points at this window goes first.
void WHeadStartBooster::IntroduceMovesCollector() {
  if (!SaveManager::privateData().firstTimeUnlockMovesCollector || DialogueChannels::IsRunning() ||
      !MovesCollector::Instance().CanPopUpWindow()) {
    return;
  }
  // Presses are refused during the quarter second before the hand-over, so the player cannot start
  // a level or close the window in between.
  blockClick = true;
  DelayedCall(*this, kHandOverSeconds, [this] {
    // Cleared first, so that OnWindowClosed still slides the panels out when the collector's
    // window replaces this one.
    blockClick = false;
    SaveManager::privateData().firstTimeUnlockMovesCollector = false;
    SaveManager::SaveGame();
    EventPanel::Instance().GetNode().GetInChildren<MovesCollectorButton>(Search::All)->OnButtonClick();
  }).Unscaled();
}

void WHeadStartBooster::ShowBoosterShop() {
  if (blockClick) return;
  Core::Instance().boosterShopManager->TweenInBoosterShop(*GetNode().Parent(), GetNode().SiblingIndex());
}

void WHeadStartBooster::OnWindowClosed() {
  TestingManager::pausing = false;
  Core::Instance().tooltipManager->HideTooltipImmediately();
  // A change of scene closes the window without a press.
  if (!std::exchange(blockClick, true)) SlideSidesOut();
}

void WHeadStartBooster::OnUpdate() {
  if (!blockClick && frame->Child("close").IsActive() && ConsumeBackKey()) OnButtonClick("close");
}

void WHeadStartBooster::OnButtonClick(std::string_view button) {
  // The flag is not cleared here, so a second press, or the back key after a press, does nothing.
  if (std::exchange(blockClick, true)) return;
  PlayClickSound();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  SlideSidesOut();
  if (button == "play") Play();
  if (button == "close") Close();
}

void WHeadStartBooster::Play() {
  // A quest's view takes longer to leave than this window, and nothing may pop up in between.
  if (auto* hub = DecorSceneController::Find()) hub->StopPopUps();
  // Spend runs while the callback is being made, before the window closes, and the callback
  // carries its result. usedBoosterID must be set before PlayM3 starts the level.
  CloseWithQuest([boosters = picker->Spend(), isTesting = static_cast<bool>(testingController)] {
    LevelData::Instance().usedBoosterID = boosters;
    if (isTesting) {
      TestingController::PlayM3();
    } else if (auto* hub = DecorSceneController::Find()) {
      hub->PlayM3();
    }
  });
}

void WHeadStartBooster::Close() {
  CloseWithQuest();
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

void WHeadStartBooster::CloseWithQuest(Action onClosed) {
  // An open quest view does the closing in place of CloseWindow and gets the same callback.
  if (questView) return questView->CloseThis(std::move(onClosed));
  CloseWindow(std::move(onClosed));
}

}  // namespace tilenook
