#pragma once

namespace tilenook {

void RegisterHubTemplates();

}  // namespace tilenook
