#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Lets the player choose among the window sprites whose names hold "_face". Each button is named like its
// sprite.
class WChangeProfilePicture : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

 private:
  void Select(std::string_view faceName);
  void Save();

  Ref<Node> grid;
  std::string selectedFaceName;
};

}  // namespace tilenook
