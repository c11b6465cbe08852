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
  // The shipped files not read yet, by code: most players only ever see one language.
  std::map<std::string, std::string, std::less<>> unread;
  std::string current;
  bool hasListedFiles = false;
};

Table& Listed() {
  static Table table;
  if (!std::exchange(table.hasListedFiles, true)) {
    for (const std::string& path : Resources::List("Languages")) {
      const std::string code(LastSegment(path));
      // The board kit's own phrase files lie in the same folder, under the languages' full names.
      if (code == ToUpper(code)) table.unread.emplace(code, path);
    }
    table.current = kDefaultLanguage;
  }
  return table;
}

// The language's phrases, after its shipped file; null when it has none.
Phrases* Find(std::string_view code) {
  Table& table = Listed();
  if (const auto file = table.unread.find(code); file != table.unread.end()) {
    Phrases phrases = LanguageFileLoader{Resources::LoadText(file->second), file->first}.Parse();
    if (!phrases.empty()) table.languages.emplace(file->first, std::move(phrases));
    table.unread.erase(file);
  }
  const auto language = table.languages.find(code);
  return language == table.languages.end() ? nullptr : &language->second;
}

}  // namespace

const std::string& CurrentLanguage() { return Listed().current; }

void SetCurrentLanguage(std::string_view code) {
  if (!HasLanguage(code)) code = kDefaultLanguage;
  if (code == CurrentLanguage()) return;
  Listed().current = code;
  OnLanguageChanged().Raise();
}

std::vector<std::string> CurrentLanguages() {
  while (!Listed().unread.empty()) Find(Listed().unread.begin()->first);
  std::vector<std::string> codes;
  for (const auto& [code, phrases] : Listed().languages) codes.push_back(code);
  return codes;
}

bool HasLanguage(std::string_view code) { return Find(code) != nullptr; }

std::string GetTranslationText(std::string_view key) {
  const Phrases* language = Find(CurrentLanguage());
  if (!language) return {};
  const auto phrase = language->find(key);
  return phrase == language->end() ? "" : Utilities::GetTranslationTextAfterArabicCheck(phrase->second);
}

void Add(const std::string& code, Phrases phrases) {
  if (phrases.empty()) return;
  Find(code);  // The shipped file first, so that the new phrases replace its own.
  Phrases& known = Listed().languages[code];
  phrases.merge(known);
  known = std::move(phrases);
  if (code == CurrentLanguage()) OnLanguageChanged().Raise();
}

Event<>& OnLanguageChanged() {
  static Event<> changed;
  return changed;
}

}  // namespace tilenook::PhraseTable
