/*
 * Shows a grid of face sprites and saves the one the player picks. Build makes a cell for each
 * fitting sprite, and a tap on one comes to OnButtonClick under the cell's name. Select only moves
 * the tick and remembers the name; the save data changes when Save runs.
 */
#include "services/profile/w_change_profile_picture.h"

#include "engine/core/strings.h"
#include "engine/widgets/layout.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

const Vec2 kFaceSize{200, 200};

}  // namespace

void WChangeProfilePicture::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1100, 880}, {"choose_picture", "Your Picture"}});
  grid = Kit::AddSurface(frame, "Faces", {{0, 62}, {950, 490}}, Surface::Inset);
  grid->Add<GridLayout>(kFaceSize, Vec2{24, 24});
  for (const auto& [name, sprite] : Core::Instance().windowAtlas) {
    if (!ContainsText(name, "_face")) continue;
    Node& cell = Kit::AddGroup(*grid, name, {.size = kFaceSize});
    Kit::MakeButton(cell);
    Kit::AddPicture(cell, "ProfileImage", {.size = kFaceSize}, "").sprite = sprite;
    Kit::AddIcon(cell, "MarkIcon", {{-30, 34}, {92, 92}, Anchor::kBottomRight}, "tick");
  }
  // Runs after the loop, since Select ticks cells that already exist. A saved name that matches no
  // cell leaves them all without a tick.
  Select(SaveManager::publicData().profileFaceName);
  Kit::AddButton(frame, "save", {{0, 140}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green, {"save", "Save"});
}

void WChangeProfilePicture::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "save") Save();
  if (button == "save" || button == "close") return CloseWindow();
  // Whatever is not save or close counts as a face name, so a new button needs its own case above.
  Select(button);
}

void WChangeProfilePicture::Select(std::string_view faceName) {
  selectedFaceName = faceName;
  for (Node* cell : grid->Children()) cell->Child("MarkIcon").SetActive(cell->name == faceName);
}

void WChangeProfilePicture::Save() {
  // std::exchange stores the new name and returns the old one. If the two are equal, the save and
  // the event are skipped.
  if (std::exchange(SaveManager::publicData().profileFaceName, selectedFaceName) == selectedFaceName) return;
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Change avatar");
}

}  // namespace tilenook
