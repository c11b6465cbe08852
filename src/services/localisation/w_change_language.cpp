/*
 * Builds a grid of language buttons and carries out the player's choice. A language whose fonts
 * are installed is marked and switched to at once, and the window closes. For another one the
 * window closes first, and then the pack is offered and downloaded. UpdateLanguage completes both
 * paths, while refusal or failure opens this window again.
 */
#include "services/localisation/w_change_language.h"

#include <limits>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/layout.h"
#include "frame/constants.h"
#include "frame/event_bus.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/language_pack.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Eighteen languages and more stand in rows of three, which fit a 4:3 screen's width and a 21:9 screen's
// height.
constexpr int kColumns = 3;
const Vec2 kCellSize{540, 116};
const Vec2 kCellSpacing{24, 18};
const Vec2 kFrameMargin{170, 240};

std::string LabelOf(const std::string& language) {
  const std::string code = ToLower(language);
  // The key follows the code as it is, so "JP" looks up "language_jp", though its label begins
  // with "ja".
  const std::string name = PhraseTable::GetTranslationText("language_" + code);
  // Each language is named in its own words, and so in its own casing.
  return (code == "jp" ? "ja" : code) +
         (name.empty() ? "" : " - " + Utilities::ToTitleCaseWithSpaces(name, language));
}

// Every name at the size that the longest one needs, so that none stands out from its neighbours.
void ShowNamesAtOneSize(const Node& list) {
  // Starts above any real size, so the first label sets it and smaller ones lower it.
  float size = std::numeric_limits<float>::max();
  for (Node* cell : list.Children())
    size = std::min(size, cell->Require<KitButton>().label->FittedFontSize());
  // A second pass is needed because the smallest size is known only after each label has been
  // measured.
  for (Node* cell : list.Children()) cell->Require<KitButton>().label->fontSize = size;
}

void Reopen() { Windows().ShowWindow("Title/WChangeLanguage"); }

// Runs after the language window is gone.
void OfferLanguagePack(const std::string& language) {
  // Holds its own copy of the code, because the player answers long after this function has
  // returned.
  const Action switchLanguage = [language] { WChangeLanguage::UpdateLanguage(language); };
  LanguagePack::Offer([=] { LanguagePack::Download(language, switchLanguage, Reopen); }, Reopen);
}

}  // namespace

void WChangeLanguage::Build(Node& root) {
  const std::vector<std::string> languages = PhraseTable::CurrentLanguages();
  // Rounds the rows up: 19 languages give (19 + 2) / 3 = 7 rows.
  const Vec2 cells(kColumns, (Count(languages) + kColumns - 1) / kColumns);
  // Each cell counts with one spacing, and the surplus one at the end comes off: three columns
  // take 3 * (540 + 24) - 24 = 1668 in width.
  const Vec2 listSize = cells * (kCellSize + kCellSpacing) - kCellSpacing;
  Node& frame = Kit::AddWindowFrame(root, {listSize + kFrameMargin, {"language", "Language"}});
  // Must exist before the buttons do, since MarkSelected moves it while the list is being filled.
  checkIcon = Kit::AddIcon(frame, "Check", {.size = {76, 76}}, "tick").GetNode();

  Node& list = Kit::AddGroup(frame, "Languages", {{0, -25}, listSize});
  list.Add<GridLayout>(kCellSize, kCellSpacing, kColumns).fromRight = Utilities::ReadsRightToLeft();
  for (const std::string& language : languages) AddLanguageButton(list, language);
  // Measures the labels' texts, so it has to follow the loop that sets them.
  ShowNamesAtOneSize(list);
}

void WChangeLanguage::AddLanguageButton(Node& list, const std::string& language) {
  KitButton& button = Kit::AddButton(list, language, {.size = kCellSize}, Tone::Yellow);
  // Between the radio button, where reading starts, with room for the outline of the longest name, and the
  // download sign.
  const float start = 134;
  const float end = 96;
  const bool fromRight = Utilities::ReadsRightToLeft();
  // The margins trade places with the reading direction: 134 on the left and 96 on the right, or
  // 96 on the left and 134 on the right.
  button.label->GetRect().SetOffsets({fromRight ? end : start, 26}, {fromRight ? -start : -end, -10});
  button.label->Show(LabelOf(language));
  Kit::AddSurface(button.GetNode(), "RadioButton",
                  Kit::InReadingDirection({{76, 10}, {72, 72}, Anchor::kLeft}), Surface::Inset);
  Kit::AddPicture(button.GetNode(), "download",
                  Kit::InReadingDirection({{-64, 10}, {68, 68}, Anchor::kRight}),
                  "AllScene/AllScene/download")
      .GetNode()
      .SetActive(!LanguagePack::IsInstalledFor(language));
  // MarkSelected looks for the child "RadioButton", which therefore has to be added before this.
  if (language == PhraseTable::CurrentLanguage()) MarkSelected(button);
}

void WChangeLanguage::MarkSelected(KitButton& button) {
  // Nothing is selected yet when the list is first built.
  if (currentSelectedButton) currentSelectedButton->SetTone(Tone::Yellow);
  currentSelectedButton = button;
  button.SetTone(Tone::Green);
  // One icon serves the whole list and moves from button to button. Its position is then cleared,
  // so that it sits at its anchor in the new parent.
  checkIcon->SetParent(button.GetNode().Child("RadioButton"));
  checkIcon->GetRect().SetAnchoredPosition({});
}

void WChangeLanguage::OnButtonClick(std::string_view button) {
  // Tapping the current language does nothing at all: no sound, no closing. Taps during the
  // closing are dropped too.
  if (Controller().IsClosing() || button == PhraseTable::CurrentLanguage()) return;
  PlayClickSound();
  if (button == "close") return CloseWindow();
  // Each button's node bears its language's code, so the name of the tapped button also finds it.
  OnLanguageButtonClicked(GetNode().Child("Frame/Languages").Child(button).Require<KitButton>(),
                          std::string(button));
}

void WChangeLanguage::OnLanguageButtonClicked(KitButton& button, const std::string& language) {
  if (!LanguagePack::IsInstalledFor(language))
    return CloseWindow([language] { OfferLanguagePack(language); });
  MarkSelected(button);
  UpdateLanguage(language);
  CloseWindow();
}

void WChangeLanguage::UpdateLanguage(const std::string& language) {
  SaveManager::playerData().currentLanguage = language;
  Preferences::SetString(Constants::PP_LANGUAGE, language);
  Preferences::Save();
  SaveManager::SaveGame();
  // The save and the preference hold the new code before listeners hear of the change. After a
  // download the phrase table has already switched, so this call raises no second event.
  PhraseTable::SetCurrentLanguage(language);
  WrapperClass::LogEvent("Change Language", {{"Value", language}});
  // Sent after the switch, so that a handler which looks up phrases gets them in the new language.
  EventBus::TriggerEvent(
      EventBusType::LOCALIZE_FORTUNE_WHEEL_REWARD,
      EventBusData::FortuneWheelRewardData2{SaveManager::privateData().fortuneWheelData.todayRewards});
}

}  // namespace tilenook
