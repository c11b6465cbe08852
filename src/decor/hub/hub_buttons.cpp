// The hub's buttons and keys, and the observe mode.

#include "decor/decor_scene_controller.h"
#include "decor/hub/side_buttons.h"
#include "decor/hub/sketch_scroll.h"
#include "decor/prestige/prestige_manager.h"
#include "decor/shop/decor_collection.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/platform/app.h"
#include "engine/platform/input.h"
#include "events/quests/quest_manager_v2.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/game_status.h"
#include "progression/star_box/level_star.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/balances/currency_managers.h"
#include "ui/panels/panel_controller.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// The hint fades from 0.4 to 1 in one second and back in another, so a full pulse takes two.
constexpr float kHintFadeSeconds = 1;
constexpr float kHintDimmest = 0.4f;

void OnCheatClicked(std::string_view name) {
  if (name == "coin_cheat") Core::Instance().coinsManager->Add(1000);
  if (name == "gem_cheat") Core::Instance().gemsManager->Add(100);
}

void OnCheatKey(std::string_view key) {
  if (key == "a") {
    Core::Instance().coinsManager->Add(10000.5, true);
    Utilities::AddRegular(Utilities::ParseRegular("60 infinite_life"));
  } else if (key == "z") {
    // With the last spin moved back to the epoch, a cooldown counted from it has long run out.
    SaveManager::privateData().fortuneWheelData.lastSpin = DateTime::Epoch();
    SaveManager::SaveGame();
  }
}

}  // namespace

// The wheel is asked separately because it is opened through FortuneWheel and not through
// ShowWindow here. blockClick is what BlockForFlight sets while a star or a prestige point is in
// the air.
bool DecorSceneController::TakesButtons() const {
  return !Core::Instance().isLoadingScene && !blockClick && !sketchScroll->isAnimatingSketch &&
         !Windows().CurrentActiveWindow() && !FortuneWheel::Instance().IsShowingWindow();
}

// Buttons are told apart by the names given in hub_layout.cpp, so a renamed button needs its
// branch renamed too. A refused tap returns before the sound and leaves an open tooltip alone.
void DecorSceneController::OnButtonClicked(std::string_view name) {
  if (!TakesButtons()) return;
  Core::Instance().tooltipManager->HideTooltipImmediately();
  PlayClickSound();

  if (name == "play") {
    OnPlayButton();
  } else if (name == "star_box") {
    OnStarBoxButton();
  } else if (name == "star") {
    // The coins panel sends this name as well when cheats are off. The tutorial arrow has done its
    // work once the window opens.
    if (Dialogues().IsArrowShowing()) Dialogues().HideArrow();
    Windows().ShowWindow("Decor/WCoreLoop");
  } else if (name == "prestige") {
    Windows().ShowWindow("Decor/WPrestige");
  } else if (name == "add_prestige") {
    Prestige().Add(1);
  } else if (name == "room") {
    Windows().ShowWindow("Decor/WDecorRooms");
  } else if (name == "achievement") {
    Windows().ShowWindow("Decor/WAchievement");
  } else if (name == "changeroom") {
    OpenWithInterfaceOut("Decor/WChangeRoom", false);
  } else if (name == "sketch") {
    StartRoutine(sketchScroll->RollSketch());
    DialogueChannels::DialogueEvent.Raise("sketch_button_clicked");
  } else if (name == "observe") {
    StartObserving();
  } else if (name == "exit_observe") {
    // Clearing the flag is enough: ObserveMode is waiting on it and does the rest.
    observing = false;
  } else if (name == "lives") {
    Windows().ShowWindow("Decor/WMoreLives");
  } else if (name == "settings") {
    Windows().ShowWindow("AllScene/WSettings");
  } else if (name == "login bonus") {
    OpenWithInterfaceOut("Decor/WBonus");
    WrapperClass::LogEvent("Click Login Bonus");
  } else if (name == "spinwheel") {
    TweenOutAllUI();
    FortuneWheel::Instance().ShowSpinWheel();
  } else if (name == "task") {
    Windows().ShowWindow("Decor/WTask");
    alreadyShowWTask = true;
  } else if (name == "seasonal_currency") {
    OpenSeasonLoop();
  } else if (Settings::cheatActivate) {
    OnCheatClicked(name);
  }
}

void DecorSceneController::OnStarBoxButton() {
  // Below the target a tap only explains the box.
  if (!LevelStar::HasReachedBoxTarget()) {
    Windows().ShowWindow("Decor/WStarBoxInfo");
    return;
  }
  DialogueChannels::DialogueEvent.Raise("star_box_clicked");
  // The callback redraws the star box, whose progress may have changed while the window was up.
  LevelStar::ShowWindow(IfAlive([this] { UpdateView(); }));
  starBox->StopIcon();
  GameStatus::Instance().Add(Status::open_starbox, 1);
}

void DecorSceneController::OpenWithInterfaceOut(std::string_view window, bool useAnim) {
  TweenOutAllUI();
  Windows().ShowWindow(window, {}, {.useAnim = useAnim});
}

// Borrows a general window: the title is hidden and the button is given a new task. Both children
// must exist under exactly these names.
void DecorSceneController::OpenSeasonLoop() {
  TweenOutAllUI();
  Node& window = Windows().ShowWindow("Decor/WSeasonLoop");
  window.Child("Title Text").SetActive(false);
  auto& go = window.Child("Go Button").Require<Button>();
  // Drops the handlers the button already has, so that a tap does only what is subscribed here.
  go.onClick.Clear();
  go.onClick.Subscribe(*this, [this] {
    // The tap on "changeroom" is passed on as the close callback, because TakesButtons refuses it
    // as long as a window is active.
    Windows().CloseActiveWindow(true, IfAlive([this] { OnButtonClicked("changeroom"); }));
  });
}

void DecorSceneController::OnUpdate() {
  if (Core::Instance().BlockInput() || Core::Instance().isLoadingScene) return;
  if (Windows().CurrentActiveWindow()) return;
  // Cheat keys work during a dialogue or a transformation too, since isBusy holds back only the
  // back key.
  if (Settings::cheatActivate) OnCheatKey(Input::TypedText());
  const bool isBusy = transformInProgress || sketchScroll->isAnimatingSketch ||
                      DialogueChannels::IsRunning() || FortuneWheel::Instance().IsShowingWindow() ||
                      QuestManagerV2::IsAnyViewOnScreen();
  // isBusy is tested first, so a back press is consumed only when the hub is going to act on it.
  if (!isBusy && Input::ConsumeBack()) OnBackKey();
}

void DecorSceneController::OnBackKey() {
  // With the selection open or in observe mode, back means the shop's own back button; elsewhere
  // it asks about leaving the game.
  if (decorShopManager->IsSelectionOpen() || observing) return decorShopManager->OnButtonClick("back");
  Core::Instance().tooltipManager->HideTooltipImmediately();
  Windows().ShowWindow("AllScene/WConfirmation",
                       WConfirmationData{.title = Utilities::GetTranslationText("exit_game"),
                                         .description = Utilities::GetTranslationText("confirm_exit"),
                                         .confirmAction = App::Quit});
}

void DecorSceneController::StartObserving() {
  // Set before the slide, because ObserveMode starts only when the slide has ended and checks the
  // flag then.
  observing = true;
  decorShopManager->HideDecorSelection(false, false);
  decorShopManager->HideDecorBubbleAndLine();
  TweenOutAllPanel([this] { StartRoutine(ObserveMode()); });
}

Routine DecorSceneController::ObserveMode() {
  // Observing may have been ended while the panels were still sliding out, and then nothing is
  // brought in.
  if (!observing) co_return;
  if (Settings::publisher != Publisher::TMK) screenshotPanel->TweenIn();
  decorShopManager->backPanel->TweenIn();
  if (decorCollection->CanShow()) decorCollectionPanel->TweenIn();
  // The pill behind the text is its parent node, and switching that shows or hides both.
  observeText->GetNode().Parent()->SetActive(true);
  observeText->SetAlpha(kHintDimmest);
  const Tween pulse = TweenAlpha(*observeText, 1, kHintFadeSeconds).SetLoops(kEndless, Loop::Yoyo);

  co_await WaitWhile([this] { return observing; });
  // The pulse loops endlessly, so it has to be stopped by hand.
  pulse.Kill();
  observeText->GetNode().Parent()->SetActive(false);
  screenshotPanel->TweenOut();
}

}  // namespace tilenook
