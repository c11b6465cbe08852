#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

// A panel that lies over the board while its page shows.
class LevelPage : public Component, public ButtonHandler {
 public:
  // The root fills the screen and has its curtain already.
  virtual void Build(Node& root) = 0;
  // Presses are dropped while pages fade, so that a second one cannot repeat the first.
  void OnButtonClick(std::string_view button) final;

  bool IsShowing() const { return GetNode().IsActive(); }

 protected:
  virtual void Press(std::string_view button) = 0;
  // Presses that button when the back key went down for this page.
  void PressOnBackKey(std::string_view button);
};

}  // namespace tilenook
