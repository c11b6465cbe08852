#pragma once

namespace tilenook {

// The name, language, settings, profile, download and consent windows.
void RegisterServiceTemplates();

}  // namespace tilenook
