/*
 * Checks which language an assistant settles on and how its phrases follow a change of language.
 * The chosen language outlives the assistant, so each new one starts from what the one before it
 * chose, and the order of the expectations matters.
 */
#include "services/localisation/localization_assistant.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

LocalizationAssistant& MakeAssistant(const std::vector<std::string>& languages) {
  Node::Create("Kit", [&](Node& node) { node.Add<LocalizationAssistant>().languages = languages; });
  return *LocalizationAssistant::main;
}

TEST(LocalizationAssistant, ChoosesTheStoredLanguageThenEnglishThenTheFirst) {
  Device::SetSystemLanguage("de");
  EXPECT_EQ(MakeAssistant({"French", "German"}).CurrentLanguage(), "German");
  EXPECT_EQ(MakeAssistant({"French", "English"}).CurrentLanguage(), "English");
  // English is stored by now but not offered, so the first in the list is taken, although the
  // device is set to German.
  EXPECT_EQ(MakeAssistant({"French", "German"}).CurrentLanguage(), "French");
  EXPECT_EQ(MakeAssistant({"German", "French"}).CurrentLanguage(), "French");
}

TEST(LocalizationAssistant, SteppingWrapsRoundAndReadsTheFile) {
  LocalizationAssistant& phrases = MakeAssistant({"English", "French", "German"});
  const std::string key = "booster/item/Saw/title";
  LanguageSelector::Select(-1);
  EXPECT_EQ(phrases.CurrentLanguage(), "German");
  EXPECT_EQ(phrases[key], key);
  LanguageSelector::Select(1);
  EXPECT_EQ(phrases[key], "Saw");
}

}  // namespace
}  // namespace tilenook
