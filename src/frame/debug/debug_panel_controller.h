#pragma once

#include "ui/kit/buttons.h"

namespace tilenook {

class Dropdown;
class InputField;
class LogOverlay;
class PanelController;

// The developers' panel: grants, the clock's offset, build switches and the log. It is there in a debug
// build, or after the hidden gesture in the credits.
class DebugPanelController : public Component, public ButtonHandler {
 public:
  static void Build(Node& root);

  void ShowPanelController() { GetNode().SetActive(true); }
  void OnButtonClick(std::string_view button) override;

  Ref<LogOverlay> overlay;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void BuildSwitches(Node& panel);
  void BuildGrants(Node& panel);
  void OnAddItemFilterChanged();
  void UpdateDateText();
  void ToggleLog();

  Ref<PanelController> debugPanelPC;
  Ref<PanelController> fpsCounterPC;
  Ref<PanelController> cheatDatePC;
  Ref<Label> fpsText;
  Ref<Label> cheatDateText;
  Ref<Dropdown> addItemDropdown;
  Ref<InputField> addItemInput;
  float meanFrameSeconds = 1.0f / 60;
};

}  // namespace tilenook
