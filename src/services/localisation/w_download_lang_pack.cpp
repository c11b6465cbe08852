/*
 * Shows the progress of the font package's download, then installs it and makes the chosen
 * language current. The flag isPending settles the outcome: success clears it, and a window that
 * closes with it still set reports failure.
 */
#include "services/localisation/w_download_lang_pack.h"

#include "engine/storage/preferences.h"
#include "frame/constants.h"
#include "services/localisation/language_pack.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/packages/content_loader.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WDownloadLangPack::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1040, 430}, {"download", "DOWNLOAD"}, false});
  txtDescription = Kit::AddLabel(frame, "Description", {{0, 25}, {880, 110}}, Style::kBody);
  downloadBar = Kit::AddProgressBar(frame, "Bar", {{0, -85}, {820, 60}});
  // It is open only while a download runs, which may say nothing for a while.
  OnProgressChanged(0);
}

void WDownloadLangPack::InitAndDownload(std::string language) {
  languageDownload = std::move(language);
  // Set before the request, because OnDownloadEnded ignores a package while the flag is unset.
  isPending = true;
  ContentLoader::CheckAndDownloadFontAssets(
      IfAlive([this](const PackageRef& package) { OnDownloadEnded(package); }),
      IfAlive([this](float progress) { OnProgressChanged(progress); }), false);
}

void WDownloadLangPack::OnProgressChanged(float progress) {
  // The cast cuts off decimals, so 0.999 shows as 99%.
  txtDescription->Show(FillPhrase(
      Utilities::GetTranslationText("download_language_pack", "Downloading language pack...   {0}%"),
      static_cast<int>(progress * 100)));
  downloadBar->SetValue(progress);
}

void WDownloadLangPack::OnDownloadEnded(const PackageRef& package) {
  // Closing the window early has already been reported as a failure, so a late package changes
  // neither fonts nor language.
  if (!isPending) return;
  if (package) {
    // Fonts go in before the switch, so that texts refreshed by the language event can use them.
    LanguagePack::Install(*package);
    isPending = false;
    PhraseTable::SetCurrentLanguage(languageDownload);
    Preferences::SetString(Constants::PP_LANGUAGE, languageDownload);
    Invoke(OnDownloadSuccess);
  }
  CloseWindow();
}

void WDownloadLangPack::OnWindowClosed() {
  // Reads and clears the flag in one step, so a failure is reported once.
  if (std::exchange(isPending, false)) Invoke(OnDownloadFailed);
}

}  // namespace tilenook
