#include "services/localisation/phrase_table.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "services/localisation/arabic_text.h"
#include "services/localisation/language_file_loader.h"

namespace tilenook::PhraseTable {
namespace {

struct Table {
  std::map<std::string, Phrases, std::less<>> languages;
  std::string current;
  bool hasShippedFiles = false;
};

Table& Loaded() {
  static Table table;
  if (!std::exchange(table.hasShippedFiles, true)) {
    for (const std::string& path : Resources::List("Languages")) {
      const std::string code(LastSegment(path));
      // The board kit's own phrase files lie in the same folder, under the languages' full names.
      if (code == ToUpper(code)) LanguageFileLoader{Resources::LoadText(path), code}.LoadFromSource();
    }
    table.current = kDefaultLanguage;
  }
  return table;
}

}  // namespace

const std::string& CurrentLanguage() { return Loaded().current; }

void SetCurrentLanguage(std::string_view code) {
  if (!HasLanguage(code)) code = kDefaultLanguage;
  if (code == CurrentLanguage()) return;
  Loaded().current = code;
  OnLanguageChanged().Raise();
}

std::vector<std::string> CurrentLanguages() {
  std::vector<std::string> codes;
  for (const auto& [code, phrases] : Loaded().languages) codes.push_back(code);
  return codes;
}

bool HasLanguage(std::string_view code) { return Loaded().languages.contains(code); }

std::string GetTranslationText(std::string_view key) {
  const auto language = Loaded().languages.find(CurrentLanguage());
  if (language == Loaded().languages.end()) return {};
  const auto phrase = language->second.find(key);
  return phrase == language->second.end() ? ""
                                          : Utilities::GetTranslationTextAfterArabicCheck(phrase->second);
}

void Add(const std::string& code, Phrases phrases) {
  if (phrases.empty()) return;
  Phrases& known = Loaded().languages[code];
  phrases.merge(known);
  known = std::move(phrases);
  if (code == CurrentLanguage()) OnLanguageChanged().Raise();
}

Event<>& OnLanguageChanged() {
  static Event<> changed;
  return changed;
}

}  // namespace tilenook::PhraseTable
