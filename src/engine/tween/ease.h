#pragma once

#include <cstdint>

namespace tilenook {

// How a movement gathers and loses speed. The Back and Elastic eases overshoot.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// The eased progress for `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace tilenook
