#include "events/event_templates.h"

#include "ui/windows/window_base.h"

namespace tilenook {

void RegisterEventTemplates() {}

}  // namespace tilenook
