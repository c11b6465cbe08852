#include "services/packages/language_files.h"

#include "engine/core/strings.h"
#include "services/localisation/language_file_loader.h"
#include "services/localisation/phrase_table.h"

namespace tilenook {

bool IsLanguageFile(const Package::Asset& file) { return ContainsText(file.name, "localization_data"); }

void LoadLanguageFile(const Package::Asset& file) {
  const std::string code = ToUpper(Split(file.name, "_").front());
  if (PhraseTable::HasLanguage(code)) LanguageFileLoader{file.bytes, code}.LoadFromSource();
}

}  // namespace tilenook
