#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class ProgressBar;

// Offers to download one room, then shows how far that has got.
class WDownloadDecor : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;

  // The picture may be null.
  void Init(SpriteRef roomPicture, std::string roomName, Action download, Action cancel);
  // Subscribe it to the room's download.
  void OnDecorDataBundleDownload(int roomIdx, float progress);
  float CurrentDownloadProgress() const { return currentDownloadProgress; }

  Action OnDownloadComplete;

 private:
  Ref<Node> frame;
  Ref<Image> roomBG;
  Ref<Node> buttons;
  Ref<Node> downloadPanel;
  Ref<Label> downloadPanelText;
  Ref<ProgressBar> downloadBar;
  Action downloadAction;
  Action cancelAction;
  float currentDownloadProgress = 0;
};

}  // namespace tilenook
