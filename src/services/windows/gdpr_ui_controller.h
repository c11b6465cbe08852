#pragma once

#include "engine/core/event.h"
#include "ui/kit/buttons.h"

namespace tilenook {

// The data-protection consent screen. Game time stands still until the player accepts.
class GDPRUIController : public Component, public ButtonHandler {
 public:
  // The screen is a canvas of its own, outside the window stack.
  static void Build(Node& root);

  void OnButtonClick(std::string_view button) override;
  void Accept();

  Event<> GDPRAccept;

 private:
  void OnStart() override;
};

}  // namespace tilenook
