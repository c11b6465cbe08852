/*
 * Turns the text of a language file into a map of phrases and hands it to the phrase table.
 */
#include "services/localisation/language_file_loader.h"

#include "engine/core/strings.h"

namespace tilenook {

void LanguageFileLoader::LoadFromSource() const {
  if (!sourceLanguage.empty()) PhraseTable::Add(sourceLanguage, Parse());
}

PhraseTable::Phrases LanguageFileLoader::Parse() const {
  PhraseTable::Phrases phrases;
  for (const std::string& line : Split(ReplaceAll(source, "\r", "\n"), "\n")) {
    const size_t split = line.find(separator);
    if (split == std::string::npos) continue;
    std::string text = ReplaceAll(Trim(line.substr(split + separator.size())), newLine, "\n");
    // Only the last comment mark cuts the text, so "a // b // c" keeps "a // b".
    if (const size_t note = text.rfind(comment); note != std::string::npos) text = Trim(text.substr(0, note));
    phrases[Trim(line.substr(0, split))] = std::move(text);
  }
  return phrases;
}

}  // namespace tilenook
