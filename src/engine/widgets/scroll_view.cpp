/*
 * Moves a content node behind a mask by dragging, wheel, glides and inertia. The content's
 * anchored position is the only record of the offset, and MoveTo is what writes it while
 * scrolling. OnLateUpdate picks one driver per frame: a grab, whose movement is measured as
 * velocity, else a glide, else coasting. It then reports the normalised position if that changed.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/frame_time.h"
#include "engine/tween/ease.h"
#include "engine/widgets/mask.h"

namespace tilenook {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
// Past an end, speed dies away twelve times as fast as by friction.
constexpr float kEndBraking = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothing = 20;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 160;
constexpr float kWheelSeconds = 0.2f;
constexpr float kSnapSeconds = 0.35f;
constexpr float kSnapLookAhead = 0.2f;  // seconds of a flick that count towards where it snaps

// Dragged past an end, the content follows less and less.
float RubberBand(float excess, float viewLength) {
  constexpr float kStiffness = 0.55f;
  // In a view of 1000, a pull 100 past the end shows as about 52. The result approaches the view's
  // length but never reaches it, and the lower bound of 1 keeps the division valid for an empty
  // view.
  return excess * kStiffness / (1 + std::abs(excess) * kStiffness / std::max(viewLength, 1.0f));
}

}  // namespace

void ScrollView::OnAttach() {
  GetNode().GetOrAdd<RectMask>();
  GetNode().GetOrAdd<TapArea>();
  content = GetNode().AddChild("Content").GetRect();
  if (axis == Axis::Horizontal) {
    content->SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
  } else {
    content->SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
  }
  content->SetSizeDelta({}).SetAnchoredPosition({});
}

// Scrolling forward moves the content left or up, so x changes sign and y does not: content at x =
// -120 has an offset of 120.
float ScrollView::Offset() const { return Along(axis, content->AnchoredPosition() * Vec2{-1, 1}); }
float ScrollView::MaxOffset() const { return std::max(0.0f, Along(axis, content->Size()) - ViewLength()); }

// Leaves velocity and glide alone, so the drag, glide and coast steps can use it; SetOffset is for
// callers that want movement to stop.
void ScrollView::MoveTo(float offset) {
  if (offset == Offset()) return;
  content->SetAnchoredPosition(
      OnAxis(axis, axis == Axis::Horizontal ? -offset : offset, Across(axis, content->AnchoredPosition())));
}

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  glide.reset();
  MoveTo(offset);
}

void ScrollView::GlideTo(float offset, float seconds) {
  velocity = 0;
  glide = Glide{Offset(), offset, seconds};
}

float ScrollView::NormalizedPosition() const {
  // Content that fits the view has no range to divide by and counts as being at its start: 0 when
  // horizontal, 1 when vertical.
  const float fraction = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
  return axis == Axis::Horizontal ? fraction : 1 - fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(MaxOffset() * (axis == Axis::Horizontal ? position : 1 - position));
}

float ScrollView::Snapped(float offset) const {
  // With a step of 100, 340 becomes 300. Clamping comes last, so the furthest stop is MaxOffset
  // even when that is no multiple of the step.
  return Clamped(snapStep > 0 ? std::round(offset / snapStep) * snapStep : offset);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  // Measured in the view, not in the content, which moves under the pointer during the drag.
  return Along(axis, GetNode().WorldToLocal(event.position) * Vec2{-1, 1});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (dragSensitivity == 0) return;
  // Stops a glide or a coast where it is.
  SetOffset(Offset());
  // Grabs at the point of the press, so the distance spent on reaching the drag threshold still
  // counts in the first OnDrag.
  grab = Grab{PointerOffset({event.pressPosition}), Offset()};
  onDragBegin.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grab) return;
  const float wanted = grab->offset + (PointerOffset(event) - grab->pointer) * dragSensitivity;
  MoveTo(Clamped(wanted) + RubberBand(wanted - Clamped(wanted), ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  if (!std::exchange(grab, std::nullopt)) return;
  if (!inertia) velocity = 0;
  // At offset 100 and a speed of 900 the flick aims at 280, which a step of 300 rounds to 300;
  // without speed it would fall back to 0.
  if (snapStep > 0) GlideTo(Snapped(Offset() + velocity * kSnapLookAhead), kSnapSeconds);
  onDragEnd.Raise();
}

void ScrollView::OnWheel(float notches) {
  if (grab || dragSensitivity == 0) return;
  // Counts from the target of a running glide, so quick notches add up: two from the start lead to
  // 320, not to somewhere short of it.
  const float from = glide ? glide->to : Offset();
  GlideTo(Snapped(from - notches * (snapStep > 0 ? snapStep : kWheelStep)), kWheelSeconds);
}

void ScrollView::OnDisable() {
  grab.reset();
  velocity = 0;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (grab) {
    if (seconds > 0) {
      // The weight of the old velocity depends on the frame's length, which keeps the smoothing
      // alike at different frame rates. At 60 frames a second it is about 0.72.
      velocity = Lerp((Offset() - lastOffset) / seconds, velocity, std::exp(-kVelocitySmoothing * seconds));
    }
  } else if (glide) {
    StepGlide(seconds);
  } else {
    Coast(seconds);
  }
  lastOffset = Offset();
  const float position = NormalizedPosition();
  if (std::exchange(reportedPosition, position) != position) onScrolled.Raise(position);
}

void ScrollView::StepGlide(float seconds) {
  glide->elapsed += seconds;
  const float progress = glide->elapsed < glide->seconds ? glide->elapsed / glide->seconds : 1;
  // Clamped on each step because the content's length may change during the glide.
  MoveTo(Lerp(glide->from, Clamped(glide->to), Eased(Ease::OutCubic, progress)));
  if (progress == 1) glide.reset();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float excess = offset - Clamped(offset);
  velocity *= std::exp(-(excess == 0 ? kFriction : kEndBraking) * seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;

  const float stretch = excess * std::exp(-kSpringRate * seconds);
  MoveTo(Clamped(offset) + (std::abs(stretch) < kRestDistance ? 0 : stretch));
}

}  // namespace tilenook
