// Keeps the hub's buttons up to date, and slides its panels.

#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/side_buttons.h"
#include "decor/prestige/prestige_manager.h"
#include "decor/prestige/prestige_panel_controller.h"
#include "decor/prestige/shoot_particle_anim.h"
#include "decor/room/decor_controller.h"
#include "decor/room/decor_items_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/routine/completion.h"
#include "engine/scene/templates.h"
#include "engine/widgets/canvas_group.h"
#include "events/bonus/daily_reward.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/star_box/level_star.h"
#include "progression/tasks/task_manager.h"
#include "services/analytics/wrapper_class.h"
#include "ui/panels/panel_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kRestyleSeconds = 0.5f;
constexpr float kArrowSwingSeconds = 0.5f;
// The calendar needs currentLevelPlayed above 4, so it appears at 5, and the wheel likewise at 15.
constexpr int kLastLevelWithoutCalendar = 4;
constexpr int kLastLevelWithoutWheel = 14;
constexpr int kLastLineOutdoors = 3;

// True once the opening has been shown in full, or while it runs past its third line: at counter 3
// the scene is still outdoors, at 4 it is in the room.
bool HasStoryReachedRoom() {
  const DialogueManager& story = Dialogues();
  return story.IsDialogueShown(DialogueID::Game_Opening) ||
         (story.IsDialogueShowing(DialogueID::Game_Opening) &&
          story.CurrentDialogueCounter() > kLastLineOutdoors);
}

}  // namespace

// Redraws from the saved state and can be called at any time, as it is after a language change, a
// landed star or an opened star box.
void DecorSceneController::UpdateView() {
  UpdateStarBox();
  loginBonusButton->SetActive(Settings::cheatActivate ||
                              SaveManager::publicData().currentLevelPlayed > kLastLevelWithoutCalendar);
  wheelButton->GetNode().SetActive(Settings::cheatActivate ||
                                   SaveManager::publicData().currentLevelPlayed > kLastLevelWithoutWheel);
  UpdateCooldownText();
  playButton->label->Show(LevelData::Instance().Title(LevelType::Normal));
  if (SaveManager::publicData().currentLevelPlayed == 1) CheckPlayButtonArrow();
}

// Kept apart from UpdateView so that the call made each second touches nothing but the countdown.
void DecorSceneController::UpdateCooldownText() {
  wheelButton->ShowCooldown(FortuneWheel::GetNextSpinTime());
}

void DecorSceneController::UpdateStarBox() {
  const LevelStar& stars = LevelStar::Instance();
  // While a star is still to fly, the old amount is shown even if the box is already full. With a
  // target of 10 and a previous amount of 9 the button reads 9 of 10, and the UpdateView after the
  // landing shows it full.
  if (stars.ShouldShowStarAnim()) return starBox->ShowProgress(stars.previousAmount, LevelStar::BoxTarget());
  if (LevelStar::HasReachedBoxTarget()) return starBox->ShowFull();
  starBox->ShowProgress(LevelStar::BoxProgress(), LevelStar::BoxTarget());
}

void DecorSceneController::CheckTaskUI() {
  if (!Tasks().Available()) return taskButton->Show({});
  taskButton->Show({.available = true,
                    .anyTaskCompleted = Tasks().anyTaskCompleted,
                    .anyRewardCanClaim = Tasks().AnyRewardCanClaim()});
}

void DecorSceneController::CheckUIRequirement() {
  CheckTaskUI();
  // Returns before the story is looked at, so the backdrop and the shop keep the state they had.
  if (SaveManager::privateData().isFreeDecorRoom) {
    decorController->GetNode().SetActive(false);
    prestigePanel->GetNode().SetActive(false);
    sketchButton->SetActive(false);
    leftPanel->SetDisabled(SaveManager::publicData().currentRoomFreeDecor > 0);
    return;
  }
  const bool hasReachedRoom = HasStoryReachedRoom();
  // Backdrop and room exclude each other. OnDialogueEnded relies on this and takes an active
  // backdrop as the sign that the room is still to be shown.
  background->SetActive(!hasReachedRoom);
  decorController->GetNode().SetActive(hasReachedRoom);
  decorShopManager->GetNode().SetActive(hasReachedRoom);
}

void DecorSceneController::SetInterfaceVisible(bool visible) {
  // The canvas stays active, so that blocking the input still finds it.
  auto& group = uiCanvas->Require<CanvasGroup>();
  group.alpha = visible ? 1 : 0;
  // Goes with the alpha, since an invisible group that still took taps would cover the room.
  group.blocksTaps = visible;
}

void DecorSceneController::TweenInAllPanel() {
  // Stays set until the bottom panel has arrived. AnimateEarnedPrestige waits for that before it
  // reads a position on the panels.
  isUIAnimatingIn = true;
  topPanel->TweenIn();
  leftPanel->TweenIn([this] {
    SetRocking(*loginBonusButton, DailyReward::AnyRewardToClaim());
    if (WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::SpinWheel) ||
        FortuneWheel::Instance().hasWatchedAds)
      wheelButton->RestartTurning();
  });
  rightPanel->TweenIn();
  bottomPanel->TweenIn([this] {
    isUIAnimatingIn = false;
    // exchange returns the old value, so the first completed slide gets false and starts the
    // queue, and later slides get true and do not.
    if (!std::exchange(alreadyCheckForPopUp, true)) popUp = StartRoutine(RunPopUpQueue());
  });
}

void DecorSceneController::TweenOutAllPanel(Action onComplete) {
  isUIAnimatingIn = false;  // a slide that is cut short never completes
  bottomPanel->TweenOut();
  leftPanel->TweenOut();
  rightPanel->TweenOut();
  // The four slides start together, and the caller is told when the top one has ended.
  topPanel->TweenOut(std::move(onComplete));
}

void DecorSceneController::TweenInAllUI() {
  TweenInAllPanel();
  decorShopManager->ShowDecorBubbleAndLine();
}

void DecorSceneController::TweenOutAllUI() {
  decorShopManager->HideDecorSelection(false, false);
  decorShopManager->HideDecorBubbleAndLine();
  // The back button and the collection belong to observe mode and are not among the four panels,
  // so they are sent out separately.
  decorShopManager->backPanel->TweenOut();
  decorCollectionPanel->TweenOut();
  TweenOutAllPanel();
}

// Once the normal levels are all passed, the button leads to challenges.
Routine DecorSceneController::TweenChangePlayButton() {
  Node& button = playButton->GetNode();
  // The colours and sprites change while the scale is 0, so the switch is not seen. Shrinking and
  // growing take half a second each.
  co_await TweenScale(button, 0, kRestyleSeconds).SetEase(Ease::InBack);
  playButton->SetTone(Tone::Purple);
  playButton->face->sprite = Kit::WindowSprite("hard_button_on");
  playButton->pressedSprite = Kit::WindowSprite("hard_button_off");
  co_await TweenScale(button, 1, kRestyleSeconds).SetEase(Ease::OutBack);
}

void DecorSceneController::CheckPlayButtonArrow() {
  // UpdateView may ask again and again during the first level. The second test covers the time
  // when the arrow is still waiting and not yet active.
  if (playButtonTutorialArrow->IsActive() || arrowRoutine.IsRunning()) return;
  arrowRoutine = StartRoutine(ShowPlayButtonArrow());
}

Routine DecorSceneController::ShowPlayButtonArrow() {
  // alreadyCheckForPopUp is needed besides isCheckingPopUp, which is also false before the queue
  // has begun.
  co_await WaitUntil([this] {
    return alreadyCheckForPopUp && !isCheckingPopUp && !DialogueChannels::IsRunning() &&
           !Windows().CurrentActiveWindow();
  });
  Node& arrow = *playButtonTutorialArrow;
  arrow.SetActive(true);
  // The arrow starts at x 0 within its holder and is 110 wide, so it swings between 0 and -110.
  TweenAnchoredMoveX(arrow, -arrow.GetRect().Size().x, kArrowSwingSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, Loop::Yoyo);
}

void DecorSceneController::BlockForFlight(bool blocked) {
  // Holds back the hub's buttons; the core's block also stops OnUpdate and with it the back key.
  // If a dialogue is showing when the flight lands, only the first is lifted.
  blockClick = blocked;
  // A dialogue that began meanwhile keeps its own block.
  if (blocked || !Dialogues().IsShowing()) Core::Instance().SetBlockInput(blocked);
}

Routine DecorSceneController::AnimateEarnedStar() {
  BlockForFlight(true);
  const Completion landed;
  LevelStar::Instance().ShowStarAnim(Templates::Instantiate("Effects/EarnStarAnim", uiCanvas.Get()),
                                     playButton->GetNode().Position(), starBox->GetNode().Position(),
                                     landed.Callback());
  // Bump and UpdateView must wait for the landing, or the box would count the star before it
  // arrives.
  co_await landed;
  starBox->Bump();
  UpdateView();
  BlockForFlight(false);
}

Routine DecorSceneController::AnimateEarnedPrestige(int category, Action onComplete) {
  BlockForFlight(true);
  // The icon moves with its panel, so its position is right only after the slide. Input is blocked
  // before this wait, which keeps a tap from opening a window in between.
  co_await WaitWhile([this] { return isUIAnimatingIn; });
  auto& flight = Templates::Instantiate("Effects/Prestige Particle").Require<ShootParticleAnim>();
  flight.SetSourceAndTarget(decorController->Item(category).GetSpritePosition(),
                            prestigePanel->IconPosition());
  flight.Play(IfAlive([this, onComplete] {
    prestigePanel->UpdateValueToActualTotalValue();
    BlockForFlight(false);
    DialogueChannels::DialogueEvent.Raise("prestige_filled");
    Invoke(onComplete);
  }));
  // The point is added as the flight starts, so it counts even if the hub is left before the
  // landing. The routine ends here with the particle still in the air; whoever needs the landing
  // must use onComplete.
  Prestige().Add(1);
}

}  // namespace tilenook
