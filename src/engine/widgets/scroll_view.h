#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/axis.h"
#include "engine/widgets/pointer.h"

namespace tilenook {

// A masked window onto a longer child, "Content", which it makes itself. The content starts at the top or
// the left and is as wide or high as the view; give it its length, or a layout and a ContentFitter.
class ScrollView : public Component, public DragHandler {
 public:
  explicit ScrollView(Axis axis) : axis(axis) {}

  Node& Content() const { return content->GetNode(); }
  bool IsDragging() const { return grab.has_value(); }

  // How far the content has moved from its start, in interface units. Setting it stops any movement.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  // Glides there, on unscaled time, unless the player takes over.
  void GlideTo(float offset, float seconds);

  // 0 at the left or the bottom, 1 at the right or the top; beyond that while an end is stretched.
  // After filling laid-out content, call Layout::Rebuild first.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  bool inertia = true;
  float dragSensitivity = 1;  // 0: the player cannot scroll.
  float snapStep = 0;         // Above 0: comes to rest on a multiple of this offset.

  Event<float> onScrolled;  // With the normalised position, whoever moved the content.
  Event<> onDragBegin;
  Event<> onDragEnd;

 protected:
  void OnAttach() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  float ViewLength() const { return Along(axis, GetNode().GetRect().Size()); }

  const Axis axis;

 private:
  struct Grab {
    float pointer;
    float offset;
  };
  struct Glide {
    float from;
    float to;
    float seconds;
    float elapsed = 0;
  };

  float PointerOffset(const PointerEvent& event) const;
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  float Snapped(float offset) const;
  void MoveTo(float offset);
  void StepGlide(float seconds);
  void Coast(float seconds);

  Ref<RectTransform> content;
  std::optional<Grab> grab;
  std::optional<Glide> glide;
  float velocity = 0;
  float lastOffset = 0;
  std::optional<float> reportedPosition;
};

}  // namespace tilenook
