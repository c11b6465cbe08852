/*
 * Changes a balance, saves it and shows the change on a counter. Add and Subtract first choose the
 * counter, then change the amount, then start the animation, so the number runs from the old total
 * to the new one. A gain on a global balance sends out icons, and each landing sets the number
 * running. The rest decides which counter is bound: a temporary one may stand in for a covered
 * one, which is kept as the fallback, and a change of counter can wait until the animation has
 * settled.
 */
#include "ui/balances/global_panel_base.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/text_helpers.h"
#include "ui/balances/global_panel_controller.h"
#include "ui/kit/style.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// A change of this size or less, up or down, is ignored altogether: no save, no event.
constexpr double kSmallestChange = 0.001;
constexpr int kMostIcons = 3;
constexpr float kFlightSeconds = 0.8f;
constexpr float kIconScatter = 0.3f;
constexpr float kTemporaryCounterDelay = 0.5f;

void BuildFlyingIcon(Node& node) {
  // Over the windows and the temporary counter that it may be flying to.
  node.Add<SpriteRenderer>().SetSorting("Top Layer Canvas", 10000);
  node.SetLocalScale(0.5f);
}

}  // namespace

// Must run before an animated gain on a global balance, as FlyIcons takes its icons from this
// pool.
void GlobalPanelBase::Init() {
  const std::string name(NamesOf(type).flyingIcon);
  Node& pool = Core::Instance().templatesContainer->AddChild(name + " Pool");
  imagePool = pool.Add<ObjectPool>(Template{name, BuildFlyingIcon}, 1);
}

std::string GlobalPanelBase::GetValueText() const { return Utilities::AddCommas(Total()); }

std::string GlobalPanelBase::IconName() const {
  return NamesOf(type).icon == "CUSTOM" ? customIconName : std::string(NamesOf(type).icon);
}

void GlobalPanelBase::Add(double amount, bool useAnimation, Vec2 fromPosition) {
  if (std::abs(amount) <= kSmallestChange) return;
  // A counter made now must start from the old balance.
  GlobalPanelController* counter = useAnimation ? &ChooseCounter() : nullptr;

  // For Storage neither the record nor totalValue changes and nothing is saved here. The counter
  // and the event still follow.
  if (type != GlobalPanelType::Storage) {
    if (isGlobal) AddToStoredBalance(type, amount);
    if (!isGlobal) totalValue += amount;
    SaveManager::SaveGame();
  }

  // Without animation, a counter that is already bound catches up and none is created.
  if (!counter) {
    if (panel) panel->Refresh();
  } else if (isGlobal) {
    ShowChange(*counter, amount, true, fromPosition);
    FlyIcons(*counter, amount, fromPosition);
  } else {
    counter->UpdateValue();
  }
  OnValueUpdated.Raise();
}

void GlobalPanelBase::Subtract(double amount, bool useAnimation) {
  if (std::abs(amount) <= kSmallestChange) return;
  GlobalPanelController* counter = useAnimation ? &ChooseCounter() : nullptr;

  if (isGlobal) {
    if (type == GlobalPanelType::Money) Audio::PlaySound("Sounds/SFX/money_spent_2");
    TakeFromStoredBalance(type, amount);
    SaveManager::SaveGame();
  } else {
    // Stops at zero: taking 50 from 30 leaves 0.
    totalValue = std::max(totalValue - amount, 0.0);
  }

  if (counter) {
    // This also cancels the pending departure of a temporary counter, which must stay for the
    // delayed call. The run started there schedules the departure again when it ends. The delay
    // gives a temporary counter time to slide in before its number moves.
    counter->StopNumber();
    DelayedCall(*counter, counter->isTemporaryWidget ? kTemporaryCounterDelay : 0,
                [this, counter, amount] {
                  counter->UpdateValue();
                  ShowChange(*counter, amount, false, counter->RestingPosition());
                })
        .SetId("global")
        .Unscaled(!counter->timeScaleDependent);
  }
  OnValueUpdated.Raise();
}

GlobalPanelController& GlobalPanelBase::ChooseCounter() {
  // A temporary counter counts as above the background, so further changes while it is out reuse
  // it instead of making another.
  if (!panel || (!panel->isAboveBlackBG && Windows().CurrentActiveWindow())) {
    Node& widget = Templates::Instantiate("AllScene/" + std::string(NamesOf(type).counter),
                                          Core::Instance().topLayerCanvasGO.Get());
    widget.SetAsFirstSibling();
    // This binding makes the covered counter the fallback and sets the new one to the total, which
    // is still the old balance at this point.
    SetPanel(widget);
    panel->SlideInAsTemporary();
  }
  panel->globalPanelBase = this;
  return *panel;
}

void GlobalPanelBase::ShowChange(const GlobalPanelController& counter, double amount, bool gained,
                                 Vec2 position) const {
  Core::Instance().tooltipManager->ShowGotSomethingText({
      .text = Utilities::GetIcon(IconName()) + (gained ? "+" : "-") + counter.Format(amount),
      .position = position,
      .color = gained ? Palette::kGain : Palette::kLoss,
      .top = gained,
  });
}

void GlobalPanelBase::FlyIcons(GlobalPanelController& counter, double amount, Vec2 from) {
  // Amounts above 2 get three icons, smaller ones are cut: 2.5 gives 3, 2 gives 2, 0.5 gives 0. A
  // negative amount gives none.
  const int count = amount > kMostIcons - 1 ? kMostIcons : static_cast<int>(std::max(amount, 0.0));
  // Holds the number where it is until the first icon lands.
  counter.StopNumber();
  // With no icon to wait for, a temporary counter would never leave.
  if (count == 0 && counter.isTemporaryWidget) counter.UpdateValue();

  Random& random = Random::Cosmetic();
  for (int i = 0; i < count; ++i) {
    Node& icon = imagePool->Take(from, random.Range(0.0f, 360.0f));
    icon.Require<SpriteRenderer>().sprite = Core::Instance().Icon(IconName());
    icon.SetActive(true);
    // While this count is above zero, a temporary counter does not schedule its departure and an
    // unforced unbinding waits.
    ++counter.objTweenedToThisWidget;
    // The counter may be gone before the icon arrives, so the callback holds a Ref, which
    // TweenObjComplete tests.
    TweenMove(icon, counter.IconPosition(), kFlightSeconds)
        .SetEase(Ease::InQuart)
        .Unscaled()
        .SetId("global")
        .OnComplete([this, &icon, destination = Ref(counter)] {
          icon.SetActive(false);
          TweenObjComplete(destination);
        });
    // The shifts add up, so each icon starts near the one before it and not around the first
    // point.
    from.x += random.Range(-kIconScatter, kIconScatter);
    from.y += random.Range(-kIconScatter, kIconScatter);
  }
}

void GlobalPanelBase::TweenObjComplete(const Ref<GlobalPanelController>& destination) {
  if (!destination) return;
  --destination->objTweenedToThisWidget;
  // The total is already stored, so the first landing runs the number all the way. Later ones
  // restart the run from the value on display. A counter that is no longer bound just has its
  // count lowered.
  if (destination == panel) panel->UpdateValue();
}

void GlobalPanelBase::KillAllTweenAndDeactive() { imagePool->DeactivateAll(); }

void GlobalPanelBase::SetPanel(Node& newPanel, bool force, bool setFallbackPanelIfForce) {
  auto& counter = newPanel.Require<GlobalPanelController>();
  if (panel && !force) {
    newPanelToSet = counter;
    return;
  }
  // Binding the same counter again must skip this, or a temporary one would be destroyed and a
  // lasting one would become its own fallback. Temporary counters are destroyed here and do not
  // become fallbacks.
  if (panel && panel != &counter) {
    if (panel->isTemporaryWidget) {
      panel->GetNode().Destroy();
    } else if (setFallbackPanelIfForce) {
      fallbackPanel = panel;
    }
  }
  panel = counter;
  counter.globalPanelBase = this;
  counter.UpdateValueToActualTotalValue();
}

void GlobalPanelBase::SetPanelToNull(bool force) {
  newPanelToSet = nullptr;
  // Icons in flight or a running number put the unbinding off. ApplyWaitingBinding carries it out
  // later.
  if (panel && !force && (panel->objTweenedToThisWidget > 0 || panel->TweeningValue())) {
    setToNull = true;
  } else if (fallbackPanel) {
    SetPanel(fallbackPanel->GetNode());
    // Cleared after SetPanel, which may itself have stored the outgoing counter as the fallback.
    fallbackPanel = nullptr;
  } else {
    if (panel && panel->isTemporaryWidget) panel->GetNode().Destroy();
    panel = nullptr;
  }
}

bool GlobalPanelBase::ApplyWaitingBinding() {
  if (std::exchange(setToNull, false)) SetPanelToNull(true);
  const Ref<GlobalPanelController> waiting = std::exchange(newPanelToSet, nullptr);
  if (waiting) SetPanel(waiting->GetNode());
  return static_cast<bool>(waiting);
}

}  // namespace tilenook
