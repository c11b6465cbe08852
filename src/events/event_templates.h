#pragma once

namespace tilenook {

// The windows and panels of the live events.
void RegisterEventTemplates();

}  // namespace tilenook
