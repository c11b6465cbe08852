#pragma once

#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/storage/package.h"

// The fonts that some languages need, which arrive in the package "font".
namespace tilenook::LanguagePack {

// Also true for a language that needs none.
bool IsInstalledFor(std::string_view language);

// Makes the package's fonts the whole list of fallback fonts.
void Install(const Package& package);

// Asks the player whether to download it. The answer's action runs once the question has closed.
void Offer(Action onAccepted, Action onDeclined);
// Shows the download, then switches to the language. `onFailed` runs once the player has closed the error.
void Download(const std::string& language, Action onInstalled, Action onFailed);

// Before start-up: installs the pack when the player's language needs it and it was downloaded earlier.
void LoadCached(Action onComplete);
// After start-up: offers the pack when the language still lacks it. Refusal or failure switches to English.
void OfferIfMissing(Action onComplete);

}  // namespace tilenook::LanguagePack
