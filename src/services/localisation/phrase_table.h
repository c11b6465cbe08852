#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

// Every phrase of every language. A shipped language file is read when its language is first asked for.
namespace tilenook::PhraseTable {

using Phrases = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view kDefaultLanguage = "EN";

// An upper-case code such as "EN" or "JP".
const std::string& CurrentLanguage();
// A language without phrases gives the default one.
void SetCurrentLanguage(std::string_view code);
// The codes that have phrases, sorted.
std::vector<std::string> CurrentLanguages();
bool HasLanguage(std::string_view code);

// Ready to show; empty when the current language has no text for the key.
std::string GetTranslationText(std::string_view key);

// Adds phrases to a language, replacing those with the same keys.
void Add(const std::string& code, Phrases phrases);

// Raised when texts on the screen are out of date: another language, or new phrases for this one.
Event<>& OnLanguageChanged();

}  // namespace tilenook::PhraseTable
