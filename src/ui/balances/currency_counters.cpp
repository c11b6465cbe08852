/*
 * Ties the coin, gem and point counters of the top bar to the managers of their balances. While
 * enabled, a counter listens to its manager's OnDisplayUpdated and jumps to the stored total when
 * that is raised. A counter that is disabled raises the same event, which is how the others learn
 * to catch up.
 */
#include "ui/balances/currency_counters.h"

#include "frame/core.h"
#include "services/localisation/translation.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/buttons.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

// Along the top bar, after the lives.
constexpr float kCoinsX = 490;
constexpr float kGemsX = 790;
constexpr float kPointsX = 1090;
constexpr float kTooltipGap = 30;

}  // namespace

// Types other than Money and Gem fall through to the points manager.
GlobalPanelBase& CurrencyCounter::Manager() const {
  const Core& core = Core::Instance();
  if (type == GlobalPanelType::Money) return *core.coinsManager;
  if (type == GlobalPanelType::Gem) return *core.gemsManager;
  return *core.pointsManager;
}

void CurrencyCounter::OnEnable() {
  Manager().OnDisplayUpdated.Resubscribe(*this, [this] { OnDisplayUpdatedHandler(); });
  GlobalPanelController::OnEnable();
}

void CurrencyCounter::OnDisable() {
  // Manager() goes through Core, which is left alone once the program is quitting.
  if (Core::isQuitting) return;
  // Unsubscribing comes first, so the counter that is leaving does not answer its own event.
  Manager().OnDisplayUpdated.Unsubscribe(*this);
  Manager().OnDisplayUpdated.Raise();
}

// The number jumps here with no run to end, so the work due after a run, such as a binding that
// waits, is called by hand.
void CurrencyCounter::OnDisplayUpdatedHandler() {
  UpdateValueToActualTotalValue();
  OnCompleteUpdateValue();
}

void CoinsPanelController::Build(Node& node) {
  BuildLook(node, node.Add<CoinsPanelController>().type, kCoinsX);
}
void GemsPanelController::Build(Node& node) { BuildLook(node, node.Add<GemsPanelController>().type, kGemsX); }

void PointsPanelController::Build(Node& node) {
  auto& counter = node.Add<PointsPanelController>();
  BuildLook(node, counter.type, kPointsX);
  Kit::MakeButton(node, [&counter] { counter.Explain(); }).squashes = false;
}

void PointsPanelController::Explain() const {
  Log::Warning("Tekan point panelll");
  Core::Instance().tooltipManager->ShowTooltip({
      .description = Utilities::GetTranslationText(
          "reward_point_info",
          "Collect Reward Points from every purchase and exchange them for surprise rewards!"),
      .position = GetNode().LocalToWorld({0, -GetNode().GetRect().Size().y - kTooltipGap}),
      .arrow = TooltipArrow::TOP,
      .theme = TooltipTheme::Black,
  });
}

}  // namespace tilenook
