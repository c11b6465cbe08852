#pragma once

namespace tilenook {

// The rules, goals, counters and end bonuses. The first of each kind stands in for a name that is unknown.
void RegisterRuleTemplates();

}  // namespace tilenook
