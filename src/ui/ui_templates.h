#pragma once

namespace tilenook {

void RegisterUiTemplates();

}  // namespace tilenook
