/*
 * Draws into an offscreen target and reads the pixels back, before and after its release. It needs
 * a current GL context, and the target has to be given a size before it can be filled.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace tilenook {
namespace {

Bitmap Filled(const RenderTarget& target, Pixel colour) {
  target.Bind();
  glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  return target.Read();
}

TEST(RenderTargetTest, AReleasedPictureIsMadeAgainByTheNextResize) {
  Window::EnsureContext();
  RenderTarget target(RenderTarget::Kind::PictureWithStencil);
  target.Resize(8, 4);
  EXPECT_EQ(Filled(target, {255, 0, 0, 255}).At(7, 3), (Pixel{255, 0, 0, 255}));

  target.Release();
  EXPECT_EQ(std::pair(target.Width(), target.Height()), std::pair(0, 0));
  // The size is the same as before the release, so a resize that skips unchanged sizes must not
  // take this one for unchanged.
  target.Resize(8, 4);
  const Bitmap again = Filled(target, {0, 0, 255, 255});
  EXPECT_EQ(std::pair(again.width, again.height), std::pair(8, 4));
  // The last column and row show that the whole 8 by 4 picture was cleared.
  EXPECT_EQ(again.At(7, 3), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace tilenook
