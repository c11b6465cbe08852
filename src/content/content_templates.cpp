#include "content/content_templates.h"

#include "board/kit/content.h"

namespace tilenook {

void RegisterContentTemplates() { Content::Register({}); }

}  // namespace tilenook
