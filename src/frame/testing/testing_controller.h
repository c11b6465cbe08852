#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

class InputField;

// The tester's panel beside the pre-level window, where any level can be typed in.
class TestingController : public Component, public ButtonHandler {
 public:
  static void Build(Node& node);
  // Pays for the chosen level and loads it, with no loading screen.
  static void PlayM3();

  void OnButtonClick(std::string_view button) override;

  Event<> onLevelChanged;

 private:
  void OnStart() override;
  void UpdateValue(int level);

  Ref<Label> explanationText;
  Ref<Label> placeholderText;
  Ref<InputField> inputLevelText;
  Ref<KitButton> exportButton;
};

}  // namespace tilenook
