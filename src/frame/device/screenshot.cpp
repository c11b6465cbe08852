/*
 * Captures the screen in two ways. The texture getters grab it at once into lastCaptureTex, while
 * TakeScreenshot waits for the end of the frame and keeps the JPG's bytes and a sprite in memory.
 * SaveScreenshot writes those bytes, so it needs a screenshot that was taken and not cleared
 * since; without one it calls onFailed.
 */
#include "frame/device/screenshot.h"

#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/renderer.h"
#include "engine/render/shrink.h"
#include "engine/storage/files.h"
#include "frame/core.h"

namespace tilenook {
namespace {

constexpr float kPauseAfterCapture = 0.5f;

}  // namespace

TextureRef Screenshot::GetTexture2dFromScreen() {
  lastCaptureTex = Texture::FromPixels(Renderer::Capture());
  return lastCaptureTex;
}

TextureRef Screenshot::GetHalfSizeTexture2dFromScreen() {
  lastCaptureTex = Texture::FromPixels(Halved(Renderer::Capture()));
  return lastCaptureTex;
}

void Screenshot::TakeScreenshot(FileCallback onComplete) {
  StartRoutine(CaptureScreenshot(std::move(onComplete)));
}

void Screenshot::SaveScreenshot(const FileCallback& onComplete, const Action& onFailed) {
  if (!lastScreenshotTextureData.empty() &&
      Files::WriteAtomically(GetSaveFolderLocation() + "/" + fileName, lastScreenshotTextureData)) {
    Invoke(onComplete, fileName);
  } else {
    Invoke(onFailed);
  }
}

std::string Screenshot::GetSaveFolderLocation() { return Device::HomeFolder() + "/Screenshots"; }

void Screenshot::ClearLastScreenshotTextureData() {
  lastScreenshotTextureData.clear();
  lastScreenshotSprite = nullptr;
}

Routine Screenshot::CaptureScreenshot(FileCallback onComplete) {
  // The pointer would be in the picture.
  const bool hideCursor = Core::Instance().desktopMode;
  if (hideCursor) Device::SetCursorVisible(false);
  co_await EndOfFrame();
  // Guarded, so that a failed capture does not skip the lines below, which bring the cursor back
  // and call onComplete.
  RunGuarded([this] { CaptureToCache(); });
  if (hideCursor) Device::SetCursorVisible(true);
  co_await WaitSeconds(kPauseAfterCapture);
  ScreenshotTaken.Raise();
  Invoke(onComplete, fileName);
}

void Screenshot::CaptureToCache() {
  fileName = "Screenshot " + WallClock::LocalNow().Format("dd-MM-yyyy_HH-mm-ss") + ".jpg";
  Bitmap picture = Renderer::Capture();
  // The JPG has to be made before the next line moves the bitmap into the texture.
  lastScreenshotTextureData = picture.EncodeJpg();
  lastScreenshotSprite = Sprite::FromTexture(Texture::FromPixels(std::move(picture)));
  // The bytes in memory stay whether or not this write succeeds, and SaveScreenshot uses them and
  // not the cached file.
  Files::WriteAtomically(Device::HomeFolder() + "/cache/" + fileName, lastScreenshotTextureData);
}

}  // namespace tilenook
