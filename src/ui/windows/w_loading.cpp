/*
 * Lays out a busy panel with a message that can be changed while it is up.
 */
#include "ui/windows/w_loading.h"

#include "ui/kit/parts.h"

namespace tilenook {

void WLoading::Build(Node& root) {
  // Works this early because BuildWindow adds the controller before it calls Build.
  Controller().closableByPressingBack = false;
  Node& panel = Kit::AddSurface(root, "Panel", {.size = {820, 400}}, Surface::Panel);
  Kit::AddBusyTiles(panel, "Busy", {0, 70});
  messageText = Kit::AddLabel(panel, "Message", {{0, -70}, {700, 130}}, Style::kBody,
                              {"retrieving_your_data", "Retrieving your data"});
}

}  // namespace tilenook
