/*
 * Builds the managers as components on the core's node and leaves references to them in the core,
 * where other code finds them. LoadAndInitManagers does this in one pass at the end of start-up.
 * The Core methods are later steps that report back through a callback. Static flags record which
 * of those steps are done, so a repeated call just reports completion after a short delay.
 */
#include "decor/decor_manager.h"
#include "decor/prestige/prestige_manager.h"
#include "events/bonus/daily_reward.h"
#include "events/remote_event_manager.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/clock/device_time_source.h"
#include "frame/device/device_change.h"
#include "frame/device/screenshot.h"
#include "frame/features_manager.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "frame/startup/start_up.h"
#include "progression/amulets_manager.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/tasks/task_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/loading_placeholder_manager.h"
#include "ui/balances/currency_managers.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// How long a step that has nothing left to do takes to say so.
constexpr float kRepeatDelay = 0.5f;

void CompleteLater(Core& core, Action onComplete) {
  DelayedCall(core, kRepeatDelay, [onComplete = std::move(onComplete)] { Invoke(onComplete); }).Unscaled();
}

// The callback is taken by value because the coroutine keeps its own copy across the wait; a
// reference could dangle once the caller has returned.
Routine CompleteNextFrame(Action onComplete) {
  co_await NextFrame();
  Invoke(onComplete);
}

Routine LoadLiveEvents(Action onComplete) {
  Core::Instance().remoteEventManager->InitDataFromLocal();
  // Set before the wait, so that a second request made during that frame takes the short path and
  // does not load the events again.
  Core::hasInitAmazonRequiredManagers = true;
  co_await CompleteNextFrame(onComplete);
}

}  // namespace

void StartUp::LoadAndInitManagers(Core& core) {
  Node& node = core.GetNode();
  core.featuresManager = node.Add<FeaturesManager>();
  node.Add<DeviceChange>();
  core.tooltipManager = node.Add<TooltipManager>();
  core.windowManager = node.Add<WindowManager>();
  core.coinsManager = node.Add<CoinsManager>();
  core.coinsManager->Init();
  core.gemsManager = node.Add<GemsManager>();
  core.gemsManager->Init();
  core.pointsManager = node.Add<PointsManager>();
  core.pointsManager->Init();
  core.cooldownManager = node.Add<CooldownManager>();
  core.timeManager = node.Add<TimeManager>();
  if (Settings::timeSource == "device") node.Add<DeviceTimeSource>(*core.timeManager);
  core.screenshot = node.Add<Screenshot>();
  core.decorManager = node.Add<DecorManager>();
  core.amuletsManager = node.Add<AmuletsManager>();
  core.loadingPlaceholderManager = node.Add<LoadingPlaceholderManager>();
  core.boosterShopManager = node.Add<BoosterShopManager>();
  core.remoteEventManager = node.Add<RemoteEventManager>();
  core.taskManager = node.Add<TaskManager>();
  core.taskManager->Init();
  // The overlay canvas is dereferenced here, so the canvases must exist before the managers are
  // made.
  core.dialogueManager = DialogueManager::Create(*core.overlayCanvas);
  core.prestigeManager = node.Add<PrestigeManager>();
  core.prestigeManager->InitReward();
  WrapperClass::Init();
  DailyReward::SubscribeToEventBus(core);
}

void Core::InitAmazonRequiredManagers(Action onComplete) {
  if (hasInitAmazonRequiredManagers) {
    CompleteLater(*this, std::move(onComplete));
  } else {
    StartRoutine(LoadLiveEvents(std::move(onComplete)));
  }
}

// There are three outcomes. A repeated call without `forceInit` completes after the delay. A
// player with at least one level played has the step marked as done and hears back on the next
// frame. At level 0 the callback runs before this method returns and the flag stays as it was, so
// the step can still be taken later.
void Core::InitInternetRequiredManagers(Action onComplete, bool forceInit) {
  if (hasInitInternetRequiredManagers && !forceInit) {
    CompleteLater(*this, std::move(onComplete));
  } else if (SaveManager::publicData().currentLevelPlayed > 0) {
    hasInitInternetRequiredManagers = true;
    StartRoutine(CompleteNextFrame(std::move(onComplete)));
  } else {
    Invoke(onComplete);
  }
}

// Clearing the flag lets the next InitInternetRequiredManagers call get past its repeat check
// without `forceInit`. The callback runs at once, before this method returns.
void Core::ReAddAllInternetRequiredManagers(const Action& onComplete) {
  hasInitInternetRequiredManagers = false;
  Invoke(onComplete);
}

}  // namespace tilenook
