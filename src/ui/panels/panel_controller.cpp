/*
 * Moves a panel between a shown and a hidden place, both worked out from where it stood when
 * created.
 */
#include "ui/panels/panel_controller.h"

#include "engine/scene/rect_transform.h"
#include "engine/widgets/canvas_group.h"

namespace tilenook {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void PanelController::OnCreate() { initialPosition = GetNode().GetRect().AnchoredPosition(); }

CanvasGroup& PanelController::Group() const { return GetNode().GetOrAdd<CanvasGroup>(); }

Vec2 PanelController::Direction() const {
  // Indexed by PanelDirection, so the order must follow the enum.
  const Vec2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return directions[static_cast<int>(hideDirection)];
}

void PanelController::SetDisabled(bool value) {
  disabled = value;
  Group().alpha = disabled ? 0 : 1;
  Group().blocksTaps = !disabled;
}

void PanelController::Slide(bool in, Action onComplete) {
  if (disabled) return;
  slide.Kill();
  GetNode().SetActive(true);
  Group().blocksTaps = false;

  const Vec2 travel = Direction() * hideDistance;
  // With UP, 250 and a panel built at y -72, the shown place is -72 and the hidden one 178. With
  // startInside, one built at 178 is shown at -72.
  const Vec2 shown = startInside ? initialPosition - travel : initialPosition;
  slide = TweenAnchoredMove(GetNode(), in ? shown : shown + travel, kSlideSeconds)
              .SetEase(in ? Ease::OutSine : Ease::InSine)
              .Unscaled(!timeScaleDependent);
  if (isGlobal) slide.SetId("global");
  slide.OnComplete(IfAlive([this, in, onComplete = std::move(onComplete)] {
    if (!in && disableOnTweenIn) GetNode().SetActive(false);
    Group().blocksTaps = !disabled;
    tweenedIn = in;
    // Cleared before the action runs, so that a slide started by the action is not wiped out.
    slide = {};
    Invoke(onComplete);
  }));
}

}  // namespace tilenook
