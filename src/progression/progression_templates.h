#pragma once

namespace tilenook {

// The windows and effects of the star box and the daily tasks.
void RegisterProgressionTemplates();

}  // namespace tilenook
