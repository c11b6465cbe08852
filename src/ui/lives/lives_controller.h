#pragma once

#include "ui/kit/kit.h"

namespace tilenook {

// The top bar's lives: the count on a heart, beside the time until the next one. It starts the life manager.
// Its node is the button "lives".
class LivesController : public Component {
 public:
  static void Build(Node& node);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateView();

  Ref<Image> icon;
  Ref<Label> livesText;
  Ref<Label> livesRefillTimeText;
};

}  // namespace tilenook
