#pragma once

#include <optional>
#include <string>

#include "engine/widgets/pointer.h"
#include "ui/tooltips/tooltip_bubble.h"

namespace tilenook {

class Image;

// Beside a button: a tap shows a tooltip, with its own texts or the name of the reward in a picture.
class ShowTooltipOnClick : public Component, public SelectHandler {
 public:
  void OnClick();
  void OnDeselect() override { Hide(); }

  Ref<Image> imageContainingTextureForTooltip;  // without it and without texts, the node's own image
  std::string tooltipTitleText;
  std::string tooltipDescriptionText;
  bool isRawText = false;  // otherwise the two texts are phrase keys
  float tooltipOffsetY = 0.5f;
  TooltipArrow tooltipArrowPosition = TooltipArrow::AUTO;

 private:
  void OnStart() override;
  void OnDestroy() override { Hide(); }
  std::optional<Tooltip> Describe() const;
  static void Hide();
};

}  // namespace tilenook
