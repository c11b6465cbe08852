/*
 * Announces the end of the levels and offers a tick box that stops the notice from coming back.
 * Taps on the box change only disableChecked and the icon; the choice reaches the player record
 * when the window closes. The OK button also hands CloseWindow an action that presses the hub's
 * play button.
 */
#include "ui/notices/w_max_level_notif.h"

#include "decor/decor_scene_controller.h"
#include "frame/save/save_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

void PressPlayAgain() {
  // Does nothing when no hub is found.
  if (auto* hub = DecorSceneController::Find()) hub->OnButtonClick("play");
}

}  // namespace

void WMaxLevelNotif::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1240, 800}, {"max_level_title", "Every level done!"}, false});
  Kit::AddRays(frame, "Rays", {{-360, 90}, {460, 460}});
  Kit::AddPicture(frame, "Trophy", {{-360, 90}, {330, 330}}, "AllScene/AllScene/trophy");
  Kit::AddLabel(frame, "Description", {{190, 90}, {680, 320}}, Style::kBody.Left(),
                {"max_level_desc",
                 "You have beaten them all! From now on you play challenges, and each win pays gems."});

  Node& row = Kit::AddGroup(frame, "check", {{-250, -240}, {560, 110}});
  // The whole row is the button, so a tap on the text works like one on the box.
  Kit::MakeButton(row);
  Node& box = Kit::AddSurface(row, "Box", Kit::InReadingDirection({{50, 0}, {88, 88}, Anchor::kLeft}),
                              Surface::Inset);
  checkIcon = Kit::AddIcon(box, "Check", {{6, 6}, {92, 92}}, "tick").GetNode();
  // Matches disableChecked, which starts as false.
  checkIcon->SetActive(false);
  Kit::AddLabel(row, "Text", Kit::InReadingDirection({{60, 0}, {440, 90}}), Style::kCaption.Left(),
                {"dont_show_again", "Don't show this again"});
  Kit::AddButton(frame, "ok", {{330, -245}, Kit::kButtonSize}, Tone::Green, {"ok", "OK"});
}

void WMaxLevelNotif::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "ok") return CloseWindow(PressPlayAgain);
  // Any button other than "ok" lands here and flips the tick.
  disableChecked = !disableChecked;
  checkIcon->SetActive(disableChecked);
}

void WMaxLevelNotif::OnWindowClosed() {
  // An unticked box writes nothing, so this window can set the saved flag but not clear it.
  if (!disableChecked) return;
  SaveManager::privateData().dontShowMaxLevelNotif = true;
  SaveManager::SaveGame();
}

}  // namespace tilenook
