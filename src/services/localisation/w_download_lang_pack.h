#pragma once

#include "engine/storage/package.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class ProgressBar;

// Downloads and installs the language pack, then switches the phrase table. It closes itself either way.
class WDownloadLangPack : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnWindowClosed() override;

  void InitAndDownload(std::string language);

  Action OnDownloadSuccess;
  Action OnDownloadFailed;  // Once the window has closed; closing it early counts as a failure.

 private:
  void OnProgressChanged(float progress);
  void OnDownloadEnded(const PackageRef& package);

  Ref<Label> txtDescription;
  Ref<ProgressBar> downloadBar;
  std::string languageDownload;
  bool isPending = false;
};

}  // namespace tilenook
