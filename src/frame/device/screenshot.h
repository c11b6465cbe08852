#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tilenook {

// Grabs the screen, to freeze a frame or to keep a picture of it.
class Screenshot : public Component {
 public:
  using FileCallback = std::function<void(const std::string& fileName)>;

  // The scene as it stands now.
  TextureRef GetTexture2dFromScreen();
  // The same at half the size, for a picture that shows out of focus: it loses nothing that shows, and takes
  // a quarter of the memory.
  TextureRef GetHalfSizeTexture2dFromScreen();
  TextureRef GetLastCaptureTexture() const { return lastCaptureTex; }
  void ForgetLastCapture() { lastCaptureTex = nullptr; }

  // Writes this frame as a JPG into the cache folder, and completes half a second later.
  void TakeScreenshot(FileCallback onComplete = {});
  // Copies the last screenshot into GetSaveFolderLocation.
  void SaveScreenshot(const FileCallback& onComplete, const Action& onFailed);
  static std::string GetSaveFolderLocation();

  SpriteRef GetLastScreenshotSprite() const { return lastScreenshotSprite; }
  void ClearLastScreenshotTextureData();

  Event<> ScreenshotTaken;

 private:
  Routine CaptureScreenshot(FileCallback onComplete);
  void CaptureToCache();

  std::string lastScreenshotTextureData;
  SpriteRef lastScreenshotSprite;
  std::string fileName;
  TextureRef lastCaptureTex;
};

}  // namespace tilenook
