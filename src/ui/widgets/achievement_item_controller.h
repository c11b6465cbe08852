#pragma once

#include <vector>

#include "ui/kit/buttons.h"

namespace tilenook {

// One row of the achievement window: a lock, or a picture with the stars earned.
class AchievementItemController : public Component, public ButtonHandler {
 public:
  static AchievementItemController& Add(Node& parent, const Phrase& description);

  void Init(int index);
  void UpdateView();
  void OnButtonClick(std::string_view button) override;

 private:
  Ref<Image> image;
  Ref<Image> lockImage;
  std::vector<Ref<Image>> starList;
  int idx = 0;
};

}  // namespace tilenook
