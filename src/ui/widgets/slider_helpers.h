#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tilenook {

// Beside a slider: hides the fill of an almost empty bar, whose round ends would not fit.
class SliderFiller : public Component {
 public:
  explicit SliderFiller(float threshold) : threshold(threshold) {}

 private:
  void OnUpdate() override;

  float threshold;
  std::optional<float> sliderValue;
};

// Slides a cover over a bar.
class SliderMaskController : public Component {
 public:
  explicit SliderMaskController(Node& masker);
  void Close(bool withAnim) const;

 private:
  Ref<Node> masker;
};

// Beside a slider: shows a stored preference whenever it is enabled.
class SliderValueFromMemory : public Component {
 public:
  explicit SliderValueFromMemory(std::string key) : key(std::move(key)) {}

 private:
  void OnEnable() override;

  std::string key;
};

}  // namespace tilenook
