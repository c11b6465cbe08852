#pragma once

#include <string_view>

#include "ui/kit/parts.h"

namespace tilenook {

// The first scene: it starts Core with the saved record, fills the loading bar, and lets the title show when
// the bar is full.
class InitSceneController : public Component {
 public:
  Ref<ProgressBar> bar;
  Ref<Label> loadingText;
  Ref<Label> commitIdText;

 protected:
  void OnStart() override;

 private:
  // Each goes from 0 to 1 and fills a fifth of the bar, as does the loading of the title itself.
  struct LoadingStatus {
    float core = 0;
    float firebase = 0;
    float decorData = 0;
    float font = 0;
  };

  void StartScene();
  Routine LoadNextScene();
  Routine DownloadData();
  void UpdateBar(float sceneProgress);
  void ChangeLoadingText(std::string_view status);

  LoadingStatus loadingStatus;
  bool canMoveToNextScene = false;
  std::optional<int> dataCount;  // Unknown until the manifest has been read.
  int dataDownloaded = 0;
};

void BuildInitScene(Node& scene);

}  // namespace tilenook
