#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Lists the languages, each on a button named by its code, and switches to the one tapped.
class WChangeLanguage : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

  // Switches the game's language and remembers it.
  static void UpdateLanguage(const std::string& language);

 private:
  void AddLanguageButton(Node& list, const std::string& language);
  void MarkSelected(KitButton& button);
  void OnLanguageButtonClicked(KitButton& button, const std::string& language);

  Ref<Node> checkIcon;
  Ref<KitButton> currentSelectedButton;
};

}  // namespace tilenook
