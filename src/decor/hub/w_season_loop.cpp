/*
 * Builds a short message window whose button just closes it, and puts away the hub's decor
 * selection once it has closed.
 */
#include "decor/hub/w_season_loop.h"

#include "decor/decor_scene_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WSeasonLoop::Build(Node& root) {
  Node& frame =
      Kit::AddWindowFrame(root, {.size = {1040, 760}, .title = {"season_loop_title", "Seasonal Room"}});
  Kit::AddIcon(frame, "Coupon", {{0, 100}, {170, 170}}, "seasonal_coupon");
  Kit::AddLabel(frame, "Message", {{0, -50}, {860, 120}}, Style::kBody,
                {"season_loop_message", "Win levels to earn more for this season's room."});
  Kit::AddLabel(root, "Title Text", {{0, 205}, {860, 60}}, Style::kHeading.Sized(48),
                {"season_loop_short", "Not quite enough!"});
  Kit::AddButton(root, "Go Button", {{0, -250}, Kit::kButtonSize}, Tone::Green, {"season_loop_go", "Go"});
}

// The name is ignored, since there is only the Go button to hear from.
void WSeasonLoop::OnButtonClick(std::string_view /*button*/) {
  PlayClickSound();
  CloseWindow();
}

// The selection is hidden here and not in the click handler, so it follows the closing itself.
// Outside the hub, Find gives null and nothing is done.
void WSeasonLoop::OnWindowClosed() {
  if (DecorSceneController* hub = DecorSceneController::Find())
    hub->decorShopManager->HideDecorSelection(true, true);
}

}  // namespace tilenook
