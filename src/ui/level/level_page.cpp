/*
 * Passes button presses and the back key on to a page's Press, with a click sound, unless a page
 * animation is running.
 */
#include "ui/level/level_page.h"

#include "board/scene/c_panel.h"
#include "engine/platform/input.h"
#include "frame/core.h"
#include "services/feedback/button_sound.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

void LevelPage::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (CPanel::uiAnimation == 0) Press(button);
}

void LevelPage::PressOnBackKey(std::string_view button) {
  // These checks come before ConsumeBack, so a key press meant for a window on top is not used up
  // here.
  if (Core::Instance().BlockInput() || Windows().CurrentActiveWindow() || CPanel::uiAnimation > 0) return;
  if (Input::ConsumeBack()) OnButtonClick(button);
}

}  // namespace tilenook
