/*
 * Applies the cached font package before start-up and offers its download afterwards. Both entry
 * points take an onComplete that carries the start onward, whether the fonts were applied, not
 * needed or refused. Apply sets Settings::extensionFontLoaded, which OfferIfMissing reads to skip
 * its question, so LoadCached has to finish first. A refusal and a failed download both end in
 * FallBackToEnglish.
 */
#include "frame/scenes/japanese_fonts.h"

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/text/font.h"
#include "frame/constants.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/localisation/w_download_lang_pack_data.h"
#include "services/packages/content_loader.h"
#include "services/text_helpers.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook::JapaneseFonts {
namespace {

using Utilities::GetTranslationText;

constexpr const char* kJapanese = "JP";

// A stored choice wins, and the device's language counts only while none is stored: a device set
// to "ja" with another language stored gives false.
bool PrefersJapanese() {
  return Preferences::HasKey(Constants::PP_LANGUAGE)
             ? Preferences::GetString(Constants::PP_LANGUAGE) == kJapanese
             : Device::SystemLanguage() == "ja";
}

// The language is held in three places that have to agree: the save record, the Preferences that
// PrefersJapanese reads at the next start, and the PhraseTable that OfferIfMissing reads.
void FallBackToEnglish(const Action& onComplete) {
  SaveManager::playerData().currentLanguage = PhraseTable::kDefaultLanguage;
  Preferences::SetString(Constants::PP_LANGUAGE, PhraseTable::kDefaultLanguage);
  SaveManager::SaveGame();
  PhraseTable::SetCurrentLanguage(PhraseTable::kDefaultLanguage);
  Invoke(onComplete);
}

void ReportFailure(const Action& onComplete) {
  Windows().CloseAllWindow();
  Windows().ShowInfo({.title = GetTranslationText("error", "Error"),
                      .message = GetTranslationText("failed_retrieving_data", "Failed retrieving data"),
                      .hasCloseButton = false},
                     [onComplete] { FallBackToEnglish(onComplete); });
}

void Download(const Action& onComplete) {
  Windows().ShowWindow(
      "AllScene/WDownloadLangPack",
      WDownloadLangPackData{kJapanese, onComplete, [onComplete] { ReportFailure(onComplete); }});
}

}  // namespace

void Apply(const Package& package) {
  std::vector<FontRef> fonts;
  fonts.reserve(package.fonts.size());
  for (const Package::Asset& font : package.fonts) fonts.push_back(Font::FromBytes(font.name, font.bytes));
  Fonts::SetFallbacks(std::move(fonts));
  // Set last, so that an exception while the fonts are built leaves the flag unset.
  Settings::extensionFontLoaded = true;
}

void LoadCached(Action onComplete) {
  if (!PrefersJapanese()) return Invoke(onComplete);
  const auto onPackage = [onComplete = std::move(onComplete)](const PackageRef& package) {
    // No package is no error here: the start goes on, and OfferIfMissing can ask later.
    if (package) Apply(*package);
    Invoke(onComplete);
  };
  ContentLoader::CheckAndDownloadFontAssets(onPackage, {}, true);
}

void OfferIfMissing(Action onComplete) {
  if (PhraseTable::CurrentLanguage() != kJapanese || Settings::extensionFontLoaded) return Invoke(onComplete);

  // Both callbacks run after this function has returned, so they share the answer on the heap. It
  // starts as false, so closing without accepting counts as a refusal.
  const auto accepted = std::make_shared<bool>(false);
  // The fallback is in capitals, so the button's text is lowered before it is title-cased:
  // DOWNLOAD, download, Download.
  const std::string title = GetTranslationText("download", "DOWNLOAD");
  Windows().ShowInfo({.title = title,
                      .message = GetTranslationText("confirmation_language_pack",
                                                    "Do you want to download this language pack?"),
                      .posButtonText = Utilities::ToTitleCase(Utilities::ToLowerCase(title)),
                      .negButtonText = Utilities::ToTitleCase(GetTranslationText("cancel", "Cancel")),
                      .posAction = [accepted] { *accepted = true; },
                      .closeableByPressingBack = false,
                      .hasCloseButton = false},
                     [accepted, onComplete = std::move(onComplete)] {
                       *accepted ? Download(onComplete) : FallBackToEnglish(onComplete);
                     });
}

}  // namespace tilenook::JapaneseFonts
