/*
 * Fetches phrases for display, fills their slots, and sets a field's reading direction and side to
 * suit Arabic.
 */
#include "services/localisation/translation.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "services/localisation/arabic_text.h"
#include "services/localisation/phrase_table.h"

namespace tilenook {

std::string FillPhrase(std::string_view phrase, std::initializer_list<std::string_view> values) {
  std::string result;
  for (size_t i = 0; i < phrase.size(); ++i) {
    // A slot is exactly three characters long, so "{10}" is copied as it stands.
    const bool isSlot = phrase[i] == '{' && i + 2 < phrase.size() && phrase[i + 2] == '}';
    // A character below '0' turns into a huge unsigned index and so fails the range check, as
    // "{1}" does when there is one value.
    const size_t index = isSlot ? static_cast<size_t>(phrase[i + 1] - '0') : values.size();
    if (index < values.size()) {
      result += values.begin()[index];
      // The loop's own step passes the third character.
      i += 2;
    } else {
      result += phrase[i];
    }
  }
  return result;
}

std::string Utilities::GetTranslationText(std::string_view key, std::string_view fallback) {
  std::string text = PhraseTable::GetTranslationText(key);
  if (!text.empty()) return text;
  if (!key.empty()) Log::Warning("No phrase \"" + std::string(key) + "\"");
  // The table's text comes back shaped already, but the fallback has yet to be.
  return TryFixArabicText(fallback);
}

void Utilities::CheckArabicMultiline(Text& field, bool isRightAlignment) {
  if (!field.GetNode().IsActiveInHierarchy() || field.GetText().empty()) return;
  const std::string text = field.GetText();
  const bool isArabic = IsArabicString(text);
  // Clears what an earlier wrapped text may have left on the field before the lines are counted.
  field.rightToLeft = false;
  if (isArabic && field.LineCount() > 1) {
    // Shaped text ends with its first word, which wrapping would put on the last line.
    field.rightToLeft = true;
    field.SetText(ReverseEachLine(text));
    if (field.LineCount() == 1) Log::Warning("Can't handle arabic text = " + text);
  }
  ChangeAlignment(field, isArabic || isRightAlignment);
}

bool Utilities::ReadsRightToLeft() { return PhraseTable::CurrentLanguage() == "AR"; }

void Utilities::ChangeAlignment(Text& field, bool rightAlignment) {
  const float side = rightAlignment ? Anchor::kRight.x : Anchor::kLeft.x;
  // The sides are 0 and 1, so 1 - side is the opposite one, and a centred 0.5 matches neither.
  if (field.alignment.x == 1 - side) field.alignment.x = side;
}

}  // namespace tilenook
