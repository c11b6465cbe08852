#pragma once

namespace tilenook {

// The prestige window and its effect, and the windows that list the rooms.
void RegisterPrestigeTemplates();

}  // namespace tilenook
