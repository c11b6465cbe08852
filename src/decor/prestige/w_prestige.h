#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class AllDecorPrestige;
class PrestigeMarker;
class ProgressBar;
struct RoomRewardAndRequirement;

// The current room's prestige as a bar with a marker for each tier. It cannot be closed while a tier waits
// to be claimed. In a finished room the all-decor panel hangs below it.
class WPrestige : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AddMarker(const RoomRewardAndRequirement& tier, float share, bool isLast);
  void OnRewardClick(PrestigeMarker& marker, const RoomRewardAndRequirement& tier);
  void RevealAllDecorPanel();
  void CheckCloseButton();

  Ref<Node> windowRT;
  Ref<ProgressBar> fillBar;
  Ref<KitButton> closeBtn;
  Ref<AllDecorPrestige> allDecorPrestige;
  int canClaimCount = 0;
  bool hasFilled = false;  // the close button waits for the bar
};

}  // namespace tilenook
