#include "services/windows/w_download_bundle.h"

#include "decor/tables/client_room_data.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/translation.h"
#include "services/packages/content_loader.h"
#include "ui/kit/parts.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr int kParts = 2;
constexpr float kFullBarSeconds = 0.5f;

}  // namespace

void WDownloadBundle::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1100, 560}, {"additional_data", "Additional Data"}});
  const Place message{{0, 55}, {920, 190}};

  offer = Kit::AddLayer(frame, "Offer");
  Kit::AddLabel(*offer, "Description", message, Style::kBody,
                {"download_additional_data", "We will need to download some additional content."});
  Kit::AddButton(*offer, "download", {{0, -135}, Kit::kButtonSize}, Tone::Green, {"download", "Download"});

  progressPanel = Kit::AddLayer(frame, "Progress");
  downloadingText = Kit::AddLabel(*progressPanel, "Text", message, Style::kBody);
  downloadBar = Kit::AddProgressBar(*progressPanel, "Bar", {{0, -125}, {860, 60}});
  progressPanel->SetActive(false);
}

void WDownloadBundle::InitWithData(const std::any& data) {
  if (const auto* action = std::any_cast<Action>(&data)) onCompleteAction = *action;
}

void WDownloadBundle::OnButtonClick(std::string_view button) {
  WindowBase::OnButtonClick(button);
  if (button == "download") StartRoutine(DownloadAdditionalData());
}

Routine WDownloadBundle::DownloadAdditionalData() {
  WrapperClass::LogEvent("Start Download Extension");
  offer->SetActive(false);
  progressPanel->SetActive(true);
  ShowProgress(0, 1);

  DownloadData();
  co_await WaitUntil([this] { return dataCount && dataDownloaded >= *dataCount; });
  LoadRoomPictures();
  co_await WaitUntil([this] { return hasDownloadedExtensions; });

  CancelCalls();
  ShowProgress(1, 1);
  co_await WaitSeconds(kFullBarSeconds);
  Finish();
}

void WDownloadBundle::DownloadData() {
  RestartTimeout();
  Core::Instance().OnABDataFinishDownloadEvent.Subscribe(*this, [this] {
    ++dataDownloaded;
    ShowProgress(dataDownloaded, std::max(dataCount.value_or(0), dataDownloaded) * kParts);
    RestartTimeout();
  });
  ContentLoader::DownloadAssetBundleData(IfAlive([this](int count) { dataCount = count; }));
}

void WDownloadBundle::LoadRoomPictures() {
  hasDownloadedExtensions = ClientRoomData::Instance().ExtensionRows.empty();
  if (hasDownloadedExtensions) return;
  ClientRoomData::Instance().LoadExtensionAsset(IfAlive([this] {
    hasDownloadedExtensions = true;
    ClientRoomData::Instance().CheckSeasonalRoom(SaveManager::publicData().currentRoom);
  }));
}

void WDownloadBundle::ShowProgress(int done, int total) {
  downloadingText->Show(
      FillPhrase(GetTranslationText("download_wait",
                                    "Please wait while we fetch new content for you.\nDownloading {0}%"),
                 done * 100 / total));
  downloadBar->SetValue(static_cast<float>(done) / static_cast<float>(total));
}

void WDownloadBundle::RestartTimeout() {
  CancelCalls();
  CallLater(kTimeout, [this] {
    StopAllRoutines();
    WrapperClass::LogEvent("Timeout Download Extension");
    CloseWindow(
        [] { Windows().ShowInfo({.message = GetTranslationText("download_error", "Download Error")}); });
  });
}

void WDownloadBundle::Finish() {
  WrapperClass::LogEvent("Complete Download Extension");
  CloseWindow([done = onCompleteAction] {
    Windows().ShowInfo(
        {.message = FillPhrase(GetTranslationText("room_download_complete", "{0} Download Completed!"),
                               GetTranslationText("additional_data", "Additional Data")),
         .posButtonText = GetTranslationText("ok", "OK"),
         .posAction = done,
         .hasCloseButton = false});
  });
}

}  // namespace tilenook
