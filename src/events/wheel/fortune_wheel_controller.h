#pragma once

#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/kit/buttons.h"

namespace tilenook {

class SpinningWheel;
class WheelBox;

// The fortune wheel's screen. It lies over the hub on a canvas of its own, outside the stack of windows, and
// cannot be closed during a spin.
class FortuneWheelController : public Component, public ButtonHandler {
 public:
  static constexpr const char* kTemplate = "DecorScene/fortunewheel/FortuneWheel";

  static void Build(Node& root);

  void Show();
  // Slides out, is destroyed, and brings the hub's interface back.
  void Hide();
  void OnButtonClick(std::string_view button) override;
  // Only clicks: a spin cannot be cut short.
  static void Stop();

  bool isSpinning = false;
  int targetIndex = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AddWheel(Node& screen);
  void AddPanel(Node& screen);
  void UpdateView();
  void OnAdsButtonClick();
  Routine Spin();
  void OnSpinComplete();

  // As they were when the screen opened: a spin pays what it shows, even if midnight draws new slots.
  std::vector<RegularData> slots;
  Ref<SpinningWheel> spinWheelGO;
  Ref<WheelBox> box;
  Ref<KitButton> adsButton;
  Ref<Node> blockerCanvas;
  Ref<Label> timeLeftText;
  Ref<Node> topRow;  // the title and the close button
  bool isHiding = false;
};

}  // namespace tilenook
