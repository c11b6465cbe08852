/*
 * Climbs from a node to the root, where a single enabled group with the option off is enough to
 * refuse.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/node.h"

namespace tilenook {

bool CanvasGroup::Allows(const Node& node, bool CanvasGroup::* option) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !(group->*option)) return false;
  }
  return true;
}

}  // namespace tilenook
