/*
 * Decides from a language's code whether its fallback fonts are present, and gets them from the
 * cache or by download when they are not. Both ways end in Install, which LoadCached calls itself
 * and Download reaches through its window. OfferIfMissing chains the question, the download and
 * the return to English, and each of its branches leads to the caller's callback.
 */
#include "services/localisation/language_pack.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/text/font.h"
#include "frame/constants.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/localisation/w_download_lang_pack.h"
#include "services/packages/content_loader.h"
#include "services/text_helpers.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook::LanguagePack {
namespace {

using Utilities::GetTranslationText;

std::vector<std::string_view> FontsOf(std::string_view language) {
  if (language == "JP" || language == "JA") return {"SourceHanSans-Japanese"};
  if (language == "KO") return {"SourceHanSans-Korean1", "SourceHanSans-Korean2", "SourceHanSans-Korean3"};
  if (language == "TH") return {"Noto-Thai"};
  return {};
}

// A fallback font counts when its name contains the wanted one, so extra words around the name do
// no harm.
bool IsFontInstalled(std::string_view name) {
  const auto& fonts = Fonts::Fallbacks();
  return std::any_of(fonts.begin(), fonts.end(),
                     [&](const FontRef& font) { return ContainsText(font->Name(), name); });
}

void ShowFailure(Action onClosed) {
  Windows().ShowInfo({.title = GetTranslationText("error", "Error"),
                      .message = GetTranslationText("failed_retrieving_data", "Failed retrieving data"),
                      .hasCloseButton = false},
                     std::move(onClosed));
}

// The save and the preference are written before the phrase table changes, so listeners to its
// event find both up to date.
void FallBackToEnglish() {
  SaveManager::playerData().currentLanguage = PhraseTable::kDefaultLanguage;
  Preferences::SetString(Constants::PP_LANGUAGE, PhraseTable::kDefaultLanguage);
  SaveManager::SaveGame();
  PhraseTable::SetCurrentLanguage(PhraseTable::kDefaultLanguage);
}

}  // namespace

bool IsInstalledFor(std::string_view language) {
  const auto names = FontsOf(language);
  // Korean passes only with all three of its fonts; with two of them the pack still counts as
  // missing.
  return std::all_of(names.begin(), names.end(), IsFontInstalled);
}

void Install(const Package& package) {
  std::vector<FontRef> fonts;
  for (const Package::Asset& font : package.fonts) fonts.push_back(Font::FromBytes(font.name, font.bytes));
  Fonts::SetFallbacks(std::move(fonts));
  // OfferIfMissing reads this flag and then asks nothing, whatever the installed fonts are called.
  Settings::extensionFontLoaded = true;
}

void Offer(Action onAccepted, Action onDeclined) {
  // The three lambdas below share this slot, which therefore outlives the function: a button fills
  // it, and the last lambda reads it.
  const auto answer = std::make_shared<Action>();
  const std::string download = GetTranslationText("download", "DOWNLOAD");
  const std::string& language = PhraseTable::CurrentLanguage();
  Windows().ShowInfo(
      {.title = download,
       .message =
           GetTranslationText("confirmation_language_pack", "Do you want to download this language pack?"),
       .posButtonText = Utilities::ToTitleCase(Utilities::ToLowerCase(download, language), language),
       .negButtonText = Utilities::ToTitleCase(GetTranslationText("cancel", "Cancel"), language),
       .posAction = [answer, accept = std::move(onAccepted)] { *answer = accept; },
       .negAction = [answer, decline = std::move(onDeclined)] { *answer = decline; },
       .closeableByPressingBack = false,
       .hasCloseButton = false},
      [answer] { Invoke(*answer); });
}

void Download(const std::string& language, Action onInstalled, Action onFailed) {
  auto& window = Windows().ShowWindow("AllScene/WDownloadLangPack").Require<WDownloadLangPack>();
  // Both callbacks are in place before the download starts, so an end reported at once still finds
  // them.
  window.OnDownloadSuccess = std::move(onInstalled);
  window.OnDownloadFailed = [then = std::move(onFailed)] { ShowFailure(then); };
  window.InitAndDownload(language);
}

void LoadCached(Action onComplete) {
  // With nothing stored, the device's language decides: "ja" becomes "JA", which FontsOf knows
  // beside "JP".
  if (IsInstalledFor(Preferences::GetString(Constants::PP_LANGUAGE, ToUpper(Device::SystemLanguage())))) {
    return Invoke(onComplete);
  }
  const auto onPackage = [onComplete = std::move(onComplete)](const PackageRef& package) {
    // A null package does not stop start-up; the callback runs all the same.
    if (package) Install(*package);
    Invoke(onComplete);
  };
  ContentLoader::CheckAndDownloadFontAssets(onPackage, {}, true);
}

void OfferIfMissing(Action onComplete) {
  const std::string& language = PhraseTable::CurrentLanguage();
  if (Settings::extensionFontLoaded || IsInstalledFor(language)) return Invoke(onComplete);
  // Serves refusal and a failed download alike. The switch to English comes first, so the callback
  // already sees the new language.
  const Action giveUp = [onComplete] {
    FallBackToEnglish();
    Invoke(onComplete);
  };
  // Capturing by value copies the string behind the reference, so the language to download stays
  // the one that was current when the question was asked.
  Offer([=] { Download(language, onComplete, giveUp); }, giveUp);
}

}  // namespace tilenook::LanguagePack
