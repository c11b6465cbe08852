/*
 * Keeps sliders and their covers in step with a value, a close request or a stored preference.
 */
#include "ui/widgets/slider_helpers.h"

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/widgets/slider.h"

namespace tilenook {
namespace {

constexpr float kClosedX = 1108;
constexpr float kCloseSeconds = 0.5f;

}  // namespace

void SliderFiller::OnUpdate() {
  const auto& slider = GetNode().Require<Slider>();
  // The remembered value starts empty and so differs from any number, which makes the first update
  // set the fill's visibility; later ones act on a change.
  if (std::exchange(sliderValue, slider.Value()) != slider.Value())
    slider.Fill()->SetActive(slider.Value() > threshold);
}

SliderMaskController::SliderMaskController(Node& masker) : masker(masker) {}

void SliderMaskController::Close(bool withAnim) const {
  if (withAnim) {
    TweenLocalMoveX(*masker, kClosedX, kCloseSeconds);
  } else {
    masker->SetLocalPosition({kClosedX, 0});
  }
}

// A key with nothing stored shows as 0.
void SliderValueFromMemory::OnEnable() {
  GetNode().Require<Slider>().SetValue(Preferences::GetFloat(key, 0));
}

}  // namespace tilenook
