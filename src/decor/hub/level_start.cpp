// From the play button into a level.

#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "decor/hub/level_cover.h"
#include "decor/shop/decor_shop_manager.h"
#include "frame/core.h"
#include "frame/device/screenshot.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/balances/currency_managers.h"
#include "ui/lives/life_manager.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kPauseBeforeLoading = 1;
constexpr float kCoverSeconds = 3;

// The level shows this picture behind its board.
void CaptureRoom(DecorSceneController& hub) {
  const Core& core = Core::Instance();
  core.tooltipManager->KillAllTweenAndDeactive();
  core.coinsManager->KillAllTweenAndDeactive();
  hub.SetInterfaceVisible(false);
  core.topLayerCanvasGO->SetActive(false);
  core.screenshot->GetTexture2dFromScreen();
  core.topLayerCanvasGO->SetActive(true);
}

void PayForLevel() {
  if (LevelData::Instance().currentLevelType == LevelType::Normal) LifeManager::Instance().ReducesLives(1);
}

}  // namespace

void DecorSceneController::OnPlayButton() {
  DialogueChannels::DialogueEvent.Raise("play_button_clicked");
  if (!LifeManager::Instance().CanPlay()) {
    Windows().ShowWindow("Decor/WMoreLives");
    return;
  }
  LevelData::Instance().currentLevelType = LevelType::Normal;
  PlayM3();
}

void DecorSceneController::PlayM3() {
  if (isLoadingM3) return;
  isLoadingM3 = blockClick = true;
  StopPopUps();
  popUpActionList.clear();
  StartRoutine(LoadLevel());
  Core::Instance().SetBlockInput(true);
}

Routine DecorSceneController::LoadLevel() {
  if (Windows().CurrentActiveWindow()) Windows().CloseActiveWindow();
  TweenOutAllUI();
  co_await WaitWhile([this] { return decorShopManager->isHidingBubble; });
  co_await WindowsClosed();
  co_await EndOfFrame();
  CaptureRoom(*this);

  const Ref<LevelCover> cover = LevelCover::Create(*Core::Instance().topLayerCanvasGO);
  co_await cover->Drop();
  PayForLevel();
  co_await WaitSeconds(kPauseBeforeLoading);

  Core::Instance().LoadScene(SceneID::Match3Scene, {.canProceed = [cover] { return cover->IsLifted(); },
                                                    .onComplete =
                                                        [cover] {
                                                          Core::Instance().SetBlockInput(false);
                                                          cover->GetNode().Destroy();
                                                        },
                                                    .withLoadingScreen = false});
  co_await WaitSeconds(kCoverSeconds);
  cover->Lift();
}

}  // namespace tilenook
