/*
 * Draws evenly from the values of the current session's colour mask, so a session must already be
 * running.
 */
#include "content/colored.h"

#include "board/kit/utils.h"
#include "board/session/session_info.h"

namespace tilenook {

ItemColor RandomLevelColor() {
  std::vector<ItemColor> colors;
  for (const auto& [described, inPlay] : SessionInfo::current->colorMask) colors.push_back(inPlay);
  return Utils::GetRandom(colors);
}

}  // namespace tilenook
