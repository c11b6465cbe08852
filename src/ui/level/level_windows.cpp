/*
 * Registers the windows around a level as templates and builds the pages that live in the match-3
 * scene. Registration only ties a path to a build function. The pages, in contrast, are created at
 * once under the canvas, and the session receives the ones it has to open itself along with the
 * gem counter.
 */
#include "ui/level/level_windows.h"

#include "board/scene/match3_scene.h"
#include "board/scene/session_assistant.h"
#include "frame/testing/testing_controller.h"
#include "rules/hud/curtain.h"
#include "rules/hud/heads_up.h"
#include "ui/balances/currency_counters.h"
#include "ui/booster_shop/booster_shop_controller.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/kit/parts.h"
#include "ui/level/helper_panel.h"
#include "ui/level/w_free_moves.h"
#include "ui/level/w_give_up.h"
#include "ui/level/w_head_start_booster.h"
#include "ui/level/w_helper.h"
#include "ui/level/w_level_failed.h"
#include "ui/level/w_level_feedback.h"
#include "ui/level/w_pause_game.h"
#include "ui/level/w_progress_lose_info.h"
#include "ui/level/w_retry_level.h"
#include "ui/level/w_use_booster_offer.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

// The curtain is added before the page's own content, so that it lies behind it. Build relies on
// finding it there.
template <typename Page>
Page& AddPage(Node& canvas, const std::string& name) {
  Node& root = AddLevelPanel(canvas, name, {name});
  AddCurtain(root, "Curtain");
  auto& page = root.Add<Page>();
  page.Build(root);
  return page;
}

// Used both to cover the title and as the panel's travel, so the two must stay the same number.
constexpr float kGemsRise = 420;  // from the level's title to above every screen

// It waits above the screen until something is on sale.
PanelController& AddGemsPanel(Node& canvas) {
  Node& node = canvas.AddChild("Gems Panel", GemsPanelController::Build);
  CoverLevelTitle(node, kGemsRise);
  auto& panel = node.Add<PanelController>(PanelDirection::UP, kGemsRise);
  panel.startInside = true;
  node.SetActive(false);
  return panel;
}

}  // namespace

// A window is opened by exactly these paths, for example "Game/WRetryLevel" in ShowRetryWindow, so
// a changed path must be changed at its callers too.
void RegisterLevelWindows() {
  Templates::Register({
      {BoosterShopManager::PATH, BoosterShopController::Build},
      {"Testing/TestingController", TestingController::Build},
      WindowTemplate<WHeadStartBooster>("Decor/WHeadStartBooster"),
      WindowTemplate<WFreeMoves>("Game/WFreeMoves"),
      WindowTemplate<WGiveUp>("Game/WGiveUp"),
      WindowTemplate<WHelper>("Game/WHelper"),
      WindowTemplate<WLevelFeedback>("Game/WLevelFeedback"),
      WindowTemplate<WRetryLevel>("Game/WRetryLevel"),
      WindowTemplate<WUseBoosterOffer>("Game/WUseBoosterOffer"),
  });
}

void BuildLevelPages(Node& canvas) {
  // SessionAssistant::main must exist before the pages are built, since their references are
  // stored in it.
  SessionAssistant& session = *SessionAssistant::main;
  AddPage<WPauseGame>(canvas, "Pause");
  AddPage<HelperPanel>(canvas, "HelperPanel");
  session.ProgressLoseWindow = AddPage<WProgressLoseInfo>(canvas, "ProgressLoseInfo");
  session.windowFailed = AddPage<WLevelFailed>(canvas, "Lose");
  session.gemsPanel = AddGemsPanel(canvas);
}

}  // namespace tilenook
