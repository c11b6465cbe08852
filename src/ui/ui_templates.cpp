/*
 * Enters panels, screens and windows in the template registry under path-like names, each with the
 * function or class that builds it. It has to run before any of these names is asked for.
 */
#include "ui/ui_templates.h"

#include "frame/debug/debug_panel_controller.h"
#include "ui/balances/currency_counters.h"
#include "ui/level/level_windows.h"
#include "ui/lives/lives_controller.h"
#include "ui/lives/w_more_lives.h"
#include "ui/notices/w_core_loop.h"
#include "ui/notices/w_max_level_notif.h"
#include "ui/panels/loading_controller.h"
#include "ui/tooltips/tooltip_bubble.h"
#include "ui/windows/w_claim_reward.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/w_loading.h"

namespace tilenook {

void RegisterUiTemplates() {
  // The names are matched as strings elsewhere: the settings window opens
  // "AllScene/WConfirmation", and the tooltip manager instantiates "AllScene/Tooltip Widget". A
  // rename has to reach those callers too. WConfirmation stands under two names, so both build the
  // same class.
  Templates::Register({
      {"AllScene/Coins Panel", CoinsPanelController::Build},
      {"AllScene/Debug Panel", DebugPanelController::Build},
      {"AllScene/Gems Panel", GemsPanelController::Build},
      {"AllScene/Points Panel", PointsPanelController::Build},
      {"AllScene/Lives Panel", LivesController::Build},
      {"AllScene/Loading Screen", LoadingController::Build},
      {"AllScene/Tooltip Widget", TooltipBubble::Build},
      WindowTemplate<WClaimReward>("AllScene/WClaimReward"),
      WindowTemplate<WConfirmation>("AllScene/WConfirmation"),
      WindowTemplate<WConfirmation>("AllScene/WAdsConfirmation"),
      WindowTemplate<WInfo>("AllScene/WInfo"),
      WindowTemplate<WLoading>("AllScene/WLoading"),
      WindowTemplate<WCoreLoop>("Decor/WCoreLoop"),
      WindowTemplate<WMaxLevelNotif>("Decor/WMaxLevelNotif"),
      WindowTemplate<WMoreLives>("Decor/WMoreLives"),
  });
  // The level windows have their own list, registered here so that one call covers both.
  RegisterLevelWindows();
}

}  // namespace tilenook
