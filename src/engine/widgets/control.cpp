#include "engine/widgets/control.h"

#include "engine/core/frame_time.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/ease.h"
#include "engine/widgets/canvas_group.h"

namespace tilenook {
namespace {

constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringBackSeconds = 0.22f;
constexpr float kMaxShrink = 0.08f;
constexpr float kMaxShrinkUnits = 24;  // so that a wide button gives no more than a small one
constexpr float kBackdropSize = 1400;  // anything larger is a backdrop that happens to be tappable

}  // namespace

bool Control::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Allows(GetNode(), &CanvasGroup::interactable);
}

void Control::OnAttach() { GetNode().GetRect(); }
void Control::OnDisable() { SetPressed(false); }
void Control::OnPointerDown(const PointerEvent& /*event*/) { SetPressed(IsInteractable()); }
void Control::OnPointerUp(const PointerEvent& /*event*/) { SetPressed(false); }

void Control::SetPressed(bool down) {
  if (std::exchange(pressed, down) == down) return;
  changedAt = Time::UnscaledNow();
  OnPressChanged();
}

// 1 when fully pressed, 0 at rest, and briefly below 0 as it springs back.
float Control::Squash() const {
  const auto elapsed = static_cast<float>(Time::UnscaledNow() - changedAt);
  return pressed ? Eased(Ease::OutQuad, elapsed / kSquashSeconds)
                 : 1 - Eased(Ease::OutBack, elapsed / kSpringBackSeconds);
}

void Control::Modify(DrawState& state) {
  const float squash = squashes ? Squash() : 0;
  if (squash == 0) return;
  const RectTransform& rect = GetNode().GetRect();
  const float length = std::max({rect.Size().x, rect.Size().y, 1.0f});
  if (length > kBackdropSize) return;

  const float scale = 1 - squash * std::min(kMaxShrink, kMaxShrinkUnits / length);
  state.warp = state.warp * Affine::From(rect.WorldRect().Center() * (1 - scale), 0, {scale, scale});
}

}  // namespace tilenook
