#include "ui/kit/label.h"

#include <algorithm>

#include "services/localisation/arabic_text.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"

namespace tilenook {
namespace {

// As shares of the font size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kShadowDrop = 0.055f;

}  // namespace

void Label::SetStyle(const TextStyle& style) {
  fontSize = style.size;
  minFontSize = std::min(style.size, std::max(style.size * kSmallestFit, kSmallestReadable));
  color = style.color;
  alignment.x = styleAlignment = style.alignment;
  wrap = style.wrap;
  outline = {style.outline, style.outline.a > 0 ? style.size * kOutlineWidth : 0};
  shadow = {style.outline, {0, -style.size * kShadowDrop}};
  tapTarget = false;
}

void Label::Show(const Phrase& newPhrase) {
  phrase = newPhrase;
  shown.clear();
  if (!phrase.key.empty()) PhraseTable::OnLanguageChanged().Resubscribe(*this, [this] { Refresh(); });
  Refresh();
}

void Label::Show(std::string finishedText) {
  phrase = {};
  shown = std::move(finishedText);
  Refresh();
}

// The line fix needs an active node, so a right-to-left text given earlier is put in order now.
void Label::OnEnable() {
  Text::OnEnable();
  if (Utilities::IsArabicString(shown) && shown == GetText()) Refresh();
}

void Label::Refresh() {
  if (!phrase.key.empty()) shown = Utilities::GetTranslationText(phrase.key, phrase.fallback);
  SetText(shown);
  rightToLeft = false;
  alignment.x = styleAlignment;
  // In another language, Arabic letters are a player's name inside a sentence that runs from the left.
  if (Utilities::ReadsRightToLeft() && Utilities::IsArabicString(shown)) {
    Utilities::CheckArabicMultiline(*this, false);
  }
}

}  // namespace tilenook
