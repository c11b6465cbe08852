#include "rules/rule_templates.h"

#include "board/kit/content.h"

namespace tilenook {

void RegisterRuleTemplates() { Content::Register({}); }

}  // namespace tilenook
