#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class ProgressBar;

// Fetches all additional content in two parts: the data packages, then the rooms' pictures.
class WDownloadBundle : public WindowBase {
 public:
  // Seconds without a finished package after which it gives up.
  static constexpr float kTimeout = 60;

  void Build(Node& root) override;
  // Takes the Action for the completion message's button.
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;

 private:
  Routine DownloadAdditionalData();
  void DownloadData();
  void LoadRoomPictures();
  void ShowProgress(int done, int total);
  void RestartTimeout();
  void Finish();

  Ref<Node> offer;
  Ref<Node> progressPanel;
  Ref<Label> downloadingText;
  Ref<ProgressBar> downloadBar;
  Action onCompleteAction;

  std::optional<int> dataCount;
  int dataDownloaded = 0;
  bool hasDownloadedExtensions = false;
};

}  // namespace tilenook
