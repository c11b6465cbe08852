#include "services/windows/w_download_decor.h"

#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kWidth = 1000;
constexpr float kHeightWithoutPicture = 425;

}  // namespace

void WDownloadDecor::Build(Node& root) {
  Controller().closableByPressingBack = false;  // The opener waits for one of its actions.
  frame = Kit::AddWindowFrame(root, {.size = {kWidth, 860}, .closeButton = false});
  Node& mount = Kit::AddSurface(*frame, "Room", {{0, -365}, {820, 480}, Anchor::kTop}, Surface::Card);
  roomBG = Kit::AddPicture(mount, "Picture", {{0, 4}, {770, 424}}, "");

  const Place foot{{0, 150}, {860, 170}, Anchor::kBottom};
  buttons = Kit::AddGroup(*frame, "Buttons", foot);
  Kit::AddButton(*buttons, "cancel", {{-210, 0}, Kit::kButtonSize}, Tone::Red)
      .label->Show(
          Utilities::ToTitleCase(GetTranslationText("cancel", "Cancel"), PhraseTable::CurrentLanguage()));
  Kit::AddButton(*buttons, "download", {{210, 0}, Kit::kButtonSize}, Tone::Green)
      .label->Show(
          Utilities::ToTitleCase(GetTranslationText("download", "Download"), PhraseTable::CurrentLanguage()));

  downloadPanel = Kit::AddGroup(*frame, "Download Panel", foot);
  downloadPanelText = Kit::AddLabel(*downloadPanel, "Progress", {{0, 45}, {800, 64}}, Style::kBody);
  downloadBar = Kit::AddProgressBar(*downloadPanel, "Bar", {{0, -30}, {800, 60}});
  downloadPanel->SetActive(false);
  OnDecorDataBundleDownload(0, 0);
}

void WDownloadDecor::Init(SpriteRef roomPicture, std::string roomName, Action download, Action cancel) {
  if (!roomPicture) {
    frame->GetRect().SetSize({kWidth, kHeightWithoutPicture});
    frame->Child("Room").SetActive(false);
  }
  roomBG->sprite = std::move(roomPicture);
  Kit::TitleOf(*frame).Show(std::move(roomName));
  downloadAction = std::move(download);
  cancelAction = std::move(cancel);
}

void WDownloadDecor::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (Controller().IsClosing()) return;
  if (button == "cancel") {
    Invoke(cancelAction);
    CloseWindow();
  } else if (button == "download") {
    Invoke(downloadAction);
    buttons->SetActive(false);
    downloadPanel->SetActive(true);
  }
}

void WDownloadDecor::OnDecorDataBundleDownload(int /*roomIdx*/, float progress) {
  currentDownloadProgress = progress;
  if (progress >= 1) return Invoke(OnDownloadComplete);
  downloadPanelText->Show(
      FillPhrase(GetTranslationText("downloading", "Downloading {0}%"), static_cast<int>(progress * 100)));
  downloadBar->SetValue(progress);
}

}  // namespace tilenook
