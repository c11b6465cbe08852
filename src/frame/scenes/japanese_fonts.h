#pragma once

#include "engine/core/action.h"

namespace tilenook {

struct Package;

// The shipped fonts lack Japanese letters; those come in the font package.
namespace JapaneseFonts {

// Makes the package's fonts the fallbacks of every text.
void Apply(const Package& package);

// Before start-up: applies the package when the player reads Japanese and it was downloaded earlier.
void LoadCached(Action onComplete);

// After start-up: asks to download the package when it is needed. Refusal or failure changes the language to
// English.
void OfferIfMissing(Action onComplete);

}  // namespace JapaneseFonts
}  // namespace tilenook
