/*
 * Builds a switch from a track, two labels and a knob, and keeps them in step with the Toggle on
 * the same node. AddSwitch puts both components on the track, and OnStart, which requires the
 * Toggle, connects them.
 */
#include "ui/studio/toggle_controller.h"

#include "ui/kit/kit.h"

namespace tilenook {

Toggle& ToggleController::AddSwitch(Node& parent, std::string name, Vec2 at) {
  Node& track = Kit::AddSurface(parent, std::move(name), {at, {180, 76}}, Surface::Pill);
  auto& look = track.Add<ToggleController>();
  const TextStyle style = Style::kOnDark.Sized(32);
  look.onText =
      Kit::AddLabel(track, "On", {{-36, 0}, {84, 60}}, style.Colored(Palette::kGain), {"switch_on", "On"})
          .GetNode();
  look.offText = Kit::AddLabel(track, "Off", {{36, 0}, {84, 60}}, style, {"switch_off", "Off"}).GetNode();
  look.yellowButton =
      Kit::AddPicture(track, "Knob", {.size = {88, 88}}, "AllScene/AllScene/yellow_round_btn_on").GetNode();
  return track.Add<Toggle>();
}

void ToggleController::OnStart() {
  auto& toggle = GetNode().Require<Toggle>();
  // Draws the present state once, since the subscription below reports changes.
  handleToggle(toggle.IsOn());
  toggle.onChanged.Subscribe(*this, [this](bool isOn) { handleToggle(isOn); });
}

void ToggleController::handleToggle(bool isOn) {
  // For a track 180 wide and a knob 88 wide this is 46, so the knob sits at 46 or -46 and touches
  // the track's end.
  const float travel = (GetNode().GetRect().Size().x - yellowButton->GetRect().Size().x) * 0.5f;
  yellowButton->GetRect().SetAnchoredPosition({isOn ? travel : -travel, 0});
  onText->SetActive(isOn);
  offText->SetActive(!isOn);
}

}  // namespace tilenook
