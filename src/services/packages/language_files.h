#pragma once

#include "engine/storage/package.h"

namespace tilenook {

// Whether a package's text is named like "fr_localization_data".
bool IsLanguageFile(const Package::Asset& file);
// Adds its phrases to the language that its name begins with. A package cannot bring a new language.
void LoadLanguageFile(const Package::Asset& file);

}  // namespace tilenook
