#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "ui/tooltips/tooltip_bubble.h"

namespace tilenook {

class ObjectPool;

// A short line that rises or sinks and vanishes.
struct FloatingText {
  std::string text;
  std::optional<Vec2> position;  // in the world; in the middle of the screen, the default, texts stack
  Color color;
  float fontSize = 72;
  float duration = 2;
  bool top = true;  // rises
  float width = 500;
};

// The passing messages above everything else: the one tooltip, and any number of floating texts.
class TooltipManager : public Component {
 public:
  // Replaces the tooltip that is showing.
  void ShowTooltip(const Tooltip& tooltip);
  void HideTooltipImmediately();
  bool IsShowing() const;

  void ShowGotSomethingText(const FloatingText& floating);
  // Hides every floating text.
  void KillAllTweenAndDeactive();

 private:
  void OnCreate() override;

  Ref<ObjectPool> textPool;
  Ref<TooltipBubble> tooltipWidget;
  int totalGotSomethingTextVisible = 0;
};

}  // namespace tilenook
