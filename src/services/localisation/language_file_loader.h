#pragma once

#include <string>

#include "services/localisation/phrase_table.h"

namespace tilenook {

// Reads a language file into the phrase table. A line is "key = text // comment", and "\n" in a text breaks
// it.
struct LanguageFileLoader {
  // Adds to the language's phrases; a key that is there already gets the new text.
  void LoadFromSource() const;
  PhraseTable::Phrases Parse() const;

  std::string source;
  std::string sourceLanguage;
  std::string separator = " = ";
  std::string newLine = "\\n";
  std::string comment = " // ";
};

}  // namespace tilenook
