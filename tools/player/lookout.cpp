#include "player/lookout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <regex>

#include "drive/objects.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "frame/debug/debug_panel_controller.h"
#include "services/localisation/language_file_loader.h"
#include "services/localisation/phrase_table.h"
#include "ui/kit/style.h"

namespace tilenook {
namespace {

constexpr float kRounding = 0.01f;

// The game gives these warnings when all is well.
bool IsRoutine(std::string_view warning) {
  constexpr std::array kBeginnings{"[LevelData] Level A/B Test", "ALL BUNDLE NAME",
                                   "Show tooltip when downloading", "[TaskManager] reset shown refresh tasks",
                                   "Generate New Fortune Reward"};
  return std::ranges::any_of(kBeginnings, [&](const char* text) { return warning.starts_with(text); });
}

// An image without a sprite shows its colour, and nobody asks for a plain white box.
bool LacksSprite(const Drawable& drawable) {
  if (const auto* image = dynamic_cast<const Image*>(&drawable))
    return !image->sprite && image->color == Color::White();
  const auto* renderer = dynamic_cast<const SpriteRenderer*>(&drawable);
  return renderer && !renderer->sprite;
}

// A key, or a slot that nothing filled.
bool IsUnfinished(const std::string& text) {
  static const std::regex kUnfinished(R"(_|\{\d\})");
  return std::regex_search(text, kUnfinished);
}

// Shrunk below what the player can read; a text drawn smaller from the start is meant so.
bool IsTooSmall(Text& text) {
  const float size = text.FittedFontSize();
  return size < text.fontSize && size < kSmallestReadable - kRounding;
}

// The debug panel speaks to the game's developers, in English, whatever the player's language.
bool IsForDevelopers(const Node& node) { return node.GetInParents<DebugPanelController>() != nullptr; }

// The English texts that the current language words otherwise: shown in it, they were left untranslated.
std::set<std::string, std::less<>> UntranslatedTexts(const std::string& language) {
  if (language == PhraseTable::kDefaultLanguage) return {};
  const auto phrasesOf = [](const std::string& code) {
    return LanguageFileLoader{Resources::LoadText("Languages/" + code), code}.Parse();
  };
  std::set<std::string, std::less<>> texts;
  for (const auto& [key, text] : phrasesOf(std::string(PhraseTable::kDefaultLanguage))) texts.insert(text);
  for (const auto& [key, text] : phrasesOf(language)) texts.erase(text);
  return texts;
}

}  // namespace

Lookout::Lookout() {
  Log::SetListener([this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning && !IsRoutine(message)) flaws.emplace(message);
  });
}

Lookout::~Lookout() { Log::SetListener({}); }

void Lookout::CheckScreen() {
  if (language != PhraseTable::CurrentLanguage()) {
    language = PhraseTable::CurrentLanguage();
    untranslated = UntranslatedTexts(language);
  }
  for (Drawable* drawable : VisibleDrawables()) {
    const Node& node = drawable->GetNode();
    if (LacksSprite(*drawable)) flaws.insert(node.Path() + " has no sprite");
    auto* text = dynamic_cast<Text*>(drawable);
    if (!text) continue;
    if (text->Overflows())
      flaws.insert(fmt::format("\"{}\" does not fit {}", text->PlainText(), node.Path()));
    else if (text->SplitsWord())
      flaws.insert(fmt::format("\"{}\" breaks a word in {}", text->PlainText(), node.Path()));
    if (IsTooSmall(*text))
      flaws.insert(fmt::format("\"{}\" shrinks to {:.0f} in {}", text->PlainText(), text->FittedFontSize(),
                               node.Path()));
    if (untranslated.contains(text->GetText()) && !IsForDevelopers(node))
      flaws.insert(fmt::format("{} shows \"{}\" in English", node.Path(), text->GetText()));
    if (IsUnfinished(text->PlainText()))
      flaws.insert(fmt::format("{} shows \"{}\"", node.Path(), text->PlainText()));
  }
}

}  // namespace tilenook
