#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class WLoading;

// Music, sound and tutorial switches, with the ways to the language and credits windows.
class WSettings : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

  // Starts the player over, keeping only the sound and display settings.
  static void ResetGame();
  void OnLoadingStatusChanged(std::string_view status);

  Ref<WLoading> loadingWindow;  // Optional: shows the loading statuses.

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Flip(bool& setting);
  void UpdateChecks();
  void UpdateOrganicText();

  Ref<Node> musicCheck;
  Ref<Node> soundCheck;
  Ref<Node> skipTutorialCheck;
  Ref<Label> organicText;
};

}  // namespace tilenook
