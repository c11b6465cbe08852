#pragma once

#include <string>

#include "engine/core/action.h"

namespace tilenook {

// What the window "AllScene/WDownloadLangPack" is opened with. It downloads at once, and calls one of the
// actions.
struct WDownloadLangPackData {
  std::string language;
  Action OnDownloadSuccess;
  Action OnDownloadFailed;
};

}  // namespace tilenook
