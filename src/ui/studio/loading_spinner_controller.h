#pragma once

#include "engine/widgets/image.h"

namespace tilenook {

// Turns a picture clockwise while something loads.
class LoadingSpinnerController : public Component {
 public:
  void SetSpinnerColor(Color color) { imgSpinner->color = color; }

  Ref<Image> imgSpinner;     // the child "img_spinner" when unset
  float spinnerSpeed = 180;  // degrees a second
  bool isLoading = true;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace tilenook
