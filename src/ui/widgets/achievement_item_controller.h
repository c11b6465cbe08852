#pragma once

#include <vector>

#include "ui/kit/kit.h"

namespace tilenook {

// One row of the achievement window: a lock, or a picture with the stars earned.
class AchievementItemController : public Component {
 public:
  static AchievementItemController& Add(Node& parent, const Phrase& description);

  void Init(int index);
  void UpdateView();

 private:
  Ref<Image> image;
  Ref<Image> lockImage;
  std::vector<Ref<Image>> starList;
  int idx = 0;
};

}  // namespace tilenook
