// From the play button into a level.

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/level_cover.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/render/effects.h"
#include "engine/widgets/image.h"
#include "events/common/event_panel.h"
#include "events/quests/quest_manager_v2.h"
#include "frame/core.h"
#include "frame/device/screenshot.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/balances/currency_managers.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/level/w_head_start_booster.h"
#include "ui/lives/life_manager.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kPauseBeforeLoading = 1;
// Counted from the call to LoadScene, not from the moment the cover came down.
constexpr float kCoverSeconds = 3;
constexpr Color kDusk = Color::Hex(0x3a1d52).WithAlpha(0.45f);

// The level shows this picture behind its board. It is blurred and dimmed here, once, and not in every frame.
void CaptureRoom(DecorSceneController& hub) {
  // What must not be in the picture goes first: tooltips, running coin tweens, the hub's interface
  // and the top layer. The blur and the dusk tint are then laid over the bare room, just for the
  // shot.
  const Core& core = Core::Instance();
  core.tooltipManager->KillAllTweenAndDeactive();
  core.coinsManager->KillAllTweenAndDeactive();
  hub.SetInterfaceVisible(false);
  core.topLayerCanvasGO->SetActive(false);
  Node& veil = Kit::AddLayer(*core.overlayCanvas, "Veil");
  veil.AddChild("Blur").Add<ScreenBlur>();
  Kit::AddLayer(veil, "Dusk").Add<Image>(kDusk);
  core.screenshot->GetHalfSizeTexture2dFromScreen();
  veil.SetActive(false);
  veil.Destroy();
  // Switched on again here because LoadLevel hangs the cover on this canvas next.
  core.topLayerCanvasGO->SetActive(true);
}

}  // namespace

// Ends in one of three windows: more lives if the player can't play, the notice about the last
// level, or the booster window from which a level is begun.
void DecorSceneController::OnPlayButton() {
  DialogueChannels::DialogueEvent.Raise("play_button_clicked");
  if (!LifeManager::Instance().CanPlay()) {
    Windows().ShowWindow("Decor/WMoreLives");
    return;
  }
  LevelData& levels = LevelData::Instance();
  PrivateData& record = SaveManager::privateData();
  // The exchange stands last on purpose. It sets the flag only if the first two tests hold, so a
  // player who still has levels to play does not use up the notice. With the flag set, the next
  // press goes on to the booster window.
  if (levels.HasPassedNormalLeveling() && !record.dontShowMaxLevelNotif &&
      !std::exchange(hasShowedMaxLevelNotif, true)) {
    Windows().ShowWindow("Decor/WMaxLevelNotif");
    record.lastMaxLevelReached = levels.CurrentLevelCount();
    SaveManager::SaveGame();
    return;
  }
  levels.currentLevelType = LevelType::Normal;
  auto& window = Windows().ShowWindow("Decor/WHeadStartBooster").Require<WHeadStartBooster>();
  if (const auto quest = QuestManagerV2::CurrentQuestType()) window.HostQuest(*quest);
}

// A second call returns at once, so a level is neither loaded nor paid for twice. The pop-up queue
// is stopped and its list emptied, or a window could open over the load. Input stays blocked until
// the new scene has loaded.
void DecorSceneController::PlayM3() {
  if (isLoadingM3) return;
  isLoadingM3 = blockClick = true;
  StopPopUps();
  popUpActionList.clear();
  StartRoutine(LoadLevel());
  Core::Instance().SetBlockInput(true);
}

// Everything that is still moving or open must be gone before CaptureRoom, since the picture takes
// whatever is on the screen. The cover is made after the picture for the same reason.
Routine DecorSceneController::LoadLevel() {
  if (Windows().CurrentActiveWindow()) Windows().CloseActiveWindow();
  TweenOutAllUI();
  co_await WaitWhile([this] { return decorShopManager->isHidingBubble; });
  co_await WaitUntil([] { return EventPanel::Instance().tweenedOut; });
  co_await WaitUntil([] { return Core::Instance().boosterShopManager->IsTweenedOut(); });
  co_await WindowsClosed();
  co_await EndOfFrame();
  CaptureRoom(*this);

  const Ref<LevelCover> cover = LevelCover::Create(*Core::Instance().topLayerCanvasGO);
  co_await cover->Drop();
  // Paid once the cover is down; from here the routine runs on to the load with no way back.
  SessionAssistant::PayForLevel();
  co_await WaitSeconds(kPauseBeforeLoading);

  // The load runs under the cover, but may proceed only when IsLifted is true. Lift is called 3
  // seconds from here and the card needs another 0.4, so that is about 3.4 seconds after this call
  // at the earliest.
  Core::Instance().LoadScene(SceneID::Match3Scene, {.canProceed = [cover] { return cover->IsLifted(); },
                                                    .onComplete =
                                                        [cover] {
                                                          // Undoes the block that PlayM3 set.
                                                          Core::Instance().SetBlockInput(false);
                                                          cover->GetNode().Destroy();
                                                        },
                                                    .withLoadingScreen = false});
  co_await WaitSeconds(kCoverSeconds);
  cover->Lift();
}

}  // namespace tilenook
