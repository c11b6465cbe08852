#pragma once

#include <string>

#include "engine/text/text.h"
#include "ui/kit/style.h"

namespace tilenook {

// A key of the phrase table and the English text to show when the language lacks it.
struct Phrase {
  Phrase() = default;
  Phrase(std::string key, std::string fallback) : key(std::move(key)), fallback(std::move(fallback)) {}

  std::string key;
  std::string fallback;
};

// The text of all windows: styled, in the player's language, with right-to-left lines put in order.
class Label : public Text {
 public:
  explicit Label(const TextStyle& style = Style::kBody) { SetStyle(style); }

  void SetStyle(const TextStyle& style);

  // Shows a phrase, and follows changes of the language.
  void Show(const Phrase& newPhrase);
  // Shows a finished text: a number, or something already translated.
  void Show(std::string finishedText);

 protected:
  void OnEnable() override;

 private:
  void Refresh();

  Phrase phrase;
  std::string shown;
  float styleAlignment = 0.5f;
};

}  // namespace tilenook
