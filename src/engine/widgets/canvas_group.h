#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace tilenook {

// Fades everything on and under its node, and switches its taps. Alpha has no effect on taps.
class CanvasGroup : public DrawModifier, public Tintable {
 public:
  Color GetColor() const override { return Color::White().WithAlpha(alpha); }
  void SetColor(Color color) override { alpha = color.a; }
  void Modify(DrawState& state) override { state.alpha *= Clamp01(alpha); }
  // Multiplying by one changes no bit, and most groups are opaque, as a score is until it fades.
  bool LeavesAsItIs() const override { return Clamp01(alpha) == 1; }

  // Whether a switch is on in every enabled group on or above a node.
  static bool Allows(const Node& node, bool CanvasGroup::* option);

  float alpha = 1;
  bool blocksTaps = true;    // Off: taps pass through to what is behind.
  bool interactable = true;  // Off: controls swallow taps without reacting.
};

}  // namespace tilenook
