#pragma once

#include "ui/notices/block_click.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class BypassBar;

// The weekend's path with its chests, and the way into the next stage.
class WeeklyEventWindow : public WindowBase, public IBlockClick {
 public:
  // In the hub, whose interface slides out for it. Nothing happens before the stages are loaded.
  static void Open();

  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnWindowClosed() override;
  // It fades away under the chest, which has no frame to cover it.
  void OnWindowDeactivated() override { Fade(0); }
  void OnWindowActivated() override { Fade(1); }
  void OnWindowReactivated() override { Fade(1); }
  void OnButtonClick(std::string_view button) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void UpdateView();
  void Fade(float alpha) const;
  void Play();
  void Refill();
  void ExplainTokens() const;
  void CloseWithAnimation(Action onComplete = {});

  Ref<Node> scenery;
  Ref<Node> timeContainer;
  Ref<Label> timeLeftText;
  Ref<BypassBar> bypassBar;
  Ref<KitButton> playButton;
  Ref<Node> lockIcon;
};

// The rules of the weekend event.
class WWeeklyEventHelp : public WindowBase {
 public:
  void Build(Node& root) override;
};

}  // namespace tilenook
