/*
 * Shows a total as a number that runs or jumps to it. UpdateValue starts a run, and its end leads
 * to OnCompleteUpdateValue, where a lasting counter lets its balance carry out a waiting binding
 * and a temporary one schedules its departure. Positions are worked out for the place where a
 * slide will end, so that icons and texts can aim there at once.
 */
#include "ui/balances/global_panel_controller.h"

#include "services/localisation/phrase_table.h"
#include "services/text_helpers.h"
#include "ui/balances/global_panel_base.h"
#include "ui/kit/parts.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

// A change of 5 runs for a quarter of a second. From 20 upwards the run takes the full second.
constexpr double kUnitsPerSecond = 20;
constexpr double kLongestRun = 1;
constexpr float kTemporaryStay = 1;

}  // namespace

void GlobalPanelController::BuildLook(Node& node, GlobalPanelType type, float x) {
  node.GetRect().SetAnchor(Anchor::kTopLeft).SetSize(Kit::kCounterSize).SetAnchoredPosition({x, -72});
  Kit::MakeCounter(node, NamesOf(type).icon);
}

void GlobalPanelController::OnEnable() {
  if (!text) text = GetNode().Child("Text").Require<Label>();
  // Each language groups the digits its own way.
  PhraseTable::OnLanguageChanged().Resubscribe(*this, [this] { OnUpdateValue(); });
  UpdateValueToActualTotalValue();
}

double GlobalPanelController::GetTotalValue() const {
  // A counter with no balance bound reads the record by its own type.
  return globalPanelBase && !globalPanelBase->isGlobal ? globalPanelBase->totalValue : StoredBalance(type);
}

void GlobalPanelController::UpdateValue() {
  StopNumber();
  // Starts from the number on display, so a run that was cut short goes on without a jump.
  const double from = valueDisplayed;
  const double to = GetTotalValue();
  const auto seconds = static_cast<float>(std::min(std::abs(to - from) / kUnitsPerSecond, kLongestRun));
  // The tween carries just the share from 0 to 1. The value itself is worked out in double, which
  // keeps large totals exact where a float would not.
  numberRun = TweenNumber(*this, 0, 1, seconds, [this, from, to](float share) {
    valueDisplayed = std::lerp(from, to, double{share});
    OnUpdateValue();
  });
  numberRun.SetEase(Ease::OutSine).SetId("global").Unscaled(!timeScaleDependent).OnComplete([this] {
    // Cleared first, so the completion step finds no run under way.
    numberRun = {};
    OnCompleteUpdateValue();
  });
}

void GlobalPanelController::UpdateValueToActualTotalValue() {
  valueDisplayed = GetTotalValue();
  OnUpdateValue();
}

void GlobalPanelController::Refresh() {
  if (TweeningValue()) {
    // The run keeps its old target, and the jump to the newer total follows when it completes.
    needUpdateAfterTween = true;
  } else {
    UpdateValue();
  }
}

void GlobalPanelController::StopNumber() {
  numberRun.Kill();
  leaving.Kill();
}

void GlobalPanelController::OnUpdateValue() {
  if (text) text->Show(Format(valueDisplayed));
}

std::string GlobalPanelController::Format(double value) const {
  return Utilities::AddCommas(useFloatingPoint ? value : std::trunc(value));
}

void GlobalPanelController::OnCompleteUpdateValue() {
  if (std::exchange(needUpdateAfterTween, false)) UpdateValueToActualTotalValue();
  if (!isTemporaryWidget) {
    if (globalPanelBase) globalPanelBase->ApplyWaitingBinding();
  } else if (objTweenedToThisWidget == 0) {
    // The stay is counted afresh from the latest completed update.
    leaving.Kill();
    leaving =
        DelayedCall(*this, kTemporaryStay, [this] { Leave(); }).SetId("global").Unscaled(!timeScaleDependent);
  }
}

void GlobalPanelController::Leave() {
  GetNode().Destroy();
  // A counter that waits takes over directly. Otherwise the balance returns to its fallback,
  // unless another counter has been bound meanwhile.
  if (!globalPanelBase->ApplyWaitingBinding() && globalPanelBase->panel == this)
    globalPanelBase->SetPanelToNull(false);
}

void GlobalPanelController::SlideInAsTemporary() {
  isAboveBlackBG = isTemporaryWidget = true;
  // Must be read before the node is moved off its place, as RestingPosition measures the rest of
  // the slide from it.
  restingPlace = GetNode().GetRect().AnchoredPosition();
  auto& slide = GetNode().Add<PanelController>();
  slide.isGlobal = true;
  GetNode().GetRect().SetAnchoredPosition(restingPlace + slide.Direction() * slide.hideDistance);
  slide.TweenIn();
}

Vec2 GlobalPanelController::RestingPosition() const {
  Node& node = GetNode();
  if (!isTemporaryWidget) return node.Position();
  // Adds the part of the slide still to come: resting at 100 and now at 40, the node has 60 to go,
  // turned into world units.
  return node.Position() + node.ToWorld().Vector(restingPlace - node.GetRect().AnchoredPosition());
}

Vec2 GlobalPanelController::IconPosition() const {
  const Node* icon = GetNode().Find("Icon");
  // Without an icon child, the flight ends at the counter's own position.
  return RestingPosition() + (icon ? icon->Position() - GetNode().Position() : Vec2{});
}

}  // namespace tilenook
