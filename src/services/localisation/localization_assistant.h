#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/kit/behaviour_assistant.h"

namespace tilenook {

class Button;

// The board kit's own phrases, apart from the game's phrase table: one XML file for each language, named in
// full, such as "Languages/English".
class LocalizationAssistant : public BehaviourAssistant<LocalizationAssistant> {
 public:
  // Makes it current, remembers it and reads its file.
  void LearnLanguage(const std::string& language);
  const std::string& CurrentLanguage() const { return currentLanguage; }

  // An unknown key becomes its own text.
  std::string& operator[](const std::string& key) { return phrases.try_emplace(key, key).first->second; }

  std::vector<std::string> languages = {"English"};  // Never empty.
  std::string defaultLanguage = "English";
  bool useSystemLanguageByDefault = true;

 private:
  void OnCreate() override;

  std::string currentLanguage;
  std::map<std::string, std::string> phrases;
};

// Steps through the kit's languages with two buttons.
class LanguageSelector : public Component {
 public:
  // Forwards above 0, otherwise back; it wraps round.
  static void Select(int direction);

  Ref<Button> next;
  Ref<Button> previous;

 private:
  void OnCreate() override;
};

}  // namespace tilenook
