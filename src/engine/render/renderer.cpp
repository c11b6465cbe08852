/*
 * Batches the scene, then plays the batch into the window or, with no window open, into a hidden
 * target. Prepare and Submit share one batch, which Capture fills anew, so a Submit after a
 * Capture draws the scene as captured.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/gl/batch_player.h"
#include "engine/render/gl/shaders.h"

namespace tilenook {
namespace {

Batch batch;
RenderTarget windowTarget(RenderTarget::Kind::Window);
RenderTarget hiddenTarget(RenderTarget::Kind::PictureWithStencil);
bool compilesShaders = false;

RenderStats PlayInto(RenderTarget& target) {
  Window::EnsureContext();
  // The exchange clears the request, so one call to CompileShadersSoon costs one compilation.
  if (std::exchange(compilesShaders, false)) CompileShaders();
  // Built on the first drawing, once EnsureContext has run.
  static BatchPlayer player;
  target.Resize(Screen::Width(), Screen::Height());
  return player.Play(batch, target);
}

}  // namespace

void Renderer::Prepare() { BatchScene(batch); }

RenderStats Renderer::Submit() { return PlayInto(Window::IsOpen() ? windowTarget : hiddenTarget); }

RenderStats Renderer::Draw() {
  Prepare();
  return Submit();
}

void Renderer::CompileShadersSoon() { compilesShaders = true; }

Bitmap Renderer::Capture() {
  Prepare();
  PlayInto(hiddenTarget);
  Bitmap picture = hiddenTarget.Read();
  // With a window to draw in, the hidden target serves only the odd capture.
  if (Window::IsOpen()) hiddenTarget.Release();
  return picture;
}

}  // namespace tilenook
