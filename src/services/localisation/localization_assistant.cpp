/*
 * Reads the phrases of one language at a time from an XML resource and steps through the list of
 * languages. OnCreate and Select both end in LearnLanguage, which stores the choice and refills
 * the map; Select then refreshes the item counters.
 */
#include "services/localisation/localization_assistant.h"

#include <pugixml.hpp>

#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/widgets/button.h"
#include "rules/hud/item_counter.h"

namespace tilenook {
namespace {

constexpr std::string_view kPreference = "Language";

std::string SystemLanguageName() {
  constexpr std::pair<std::string_view, const char*> kNames[] = {
      {"ar", "Arabic"},  {"cs", "Czech"},  {"da", "Danish"},     {"de", "German"},     {"en", "English"},
      {"es", "Spanish"}, {"fr", "French"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},  {"nl", "Dutch"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},
      {"sv", "Swedish"}, {"th", "Thai"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};
  for (const auto& [code, name] : kNames) {
    if (code == Device::SystemLanguage()) return name;
  }
  // A name that OnCreate replaces unless the list happens to hold it.
  return "Unknown";
}

}  // namespace

void LocalizationAssistant::OnCreate() {
  std::string language = Preferences::GetString(
      kPreference, useSystemLanguageByDefault ? SystemLanguageName() : defaultLanguage);
  // English comes next, then the head of the list: with only "French" listed and "Thai" stored,
  // French is learned.
  if (!Contains(languages, language)) language = "English";
  LearnLanguage(Contains(languages, language) ? language : languages.at(0));
}

void LocalizationAssistant::LearnLanguage(const std::string& language) {
  currentLanguage = language;
  Preferences::SetString(kPreference, language);
  // Emptied first, so a key that the new file lacks does not keep the former language's text.
  phrases.clear();
  pugi::xml_document file;
  file.load_string(Resources::FindText("Languages/" + language).value_or("").c_str());
  for (const pugi::xml_node phrase : file.document_element().children("phrase")) {
    // The first attribute is the key and the second the text, whatever they are called; for a
    // repeated key the last text wins.
    phrases[phrase.first_attribute().value()] = phrase.first_attribute().next_attribute().value();
  }
}

void LanguageSelector::OnCreate() {
  next->onClick.Subscribe(*this, [] { Select(1); });
  previous->onClick.Subscribe(*this, [] { Select(-1); });
}

void LanguageSelector::Select(int direction) {
  LocalizationAssistant& assistant = *LocalizationAssistant::main;
  const int count = Count(assistant.languages);
  const int position = IndexOf(assistant.languages, assistant.CurrentLanguage()) + (direction > 0 ? 1 : -1);
  // Adding the count keeps the remainder from going below zero: with 3 languages, a step back from
  // position 0 gives (-1 + 3) % 3 = 2, the last one.
  assistant.LearnLanguage(assistant.languages.at((position + count) % count));
  ItemCounter::RefreshAll();
}

}  // namespace tilenook
