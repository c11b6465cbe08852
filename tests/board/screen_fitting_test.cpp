/*
 * Checks how cameras, canvases and the touch blocker adapt to the screen size. Each test builds
 * its own nodes in a running game, resizes the screen and waits a moment for the fitting
 * components to react before it measures.
 */
#include "board/scene/screen_fitting.h"

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/canvas.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

class ScreenFitting : public GameTest {
 protected:
  ScreenFitting() { Start(); }

  template <typename Fitter>
  static Camera& CameraWith() {
    Node& node = Node::Create("Fitted");
    auto& camera = node.Add<Camera>();
    node.Add<Fitter>();
    return camera;
  }

  void Resize(int width, int height) {
    Screen::SetSize(width, height);
    Wait(0.1);
  }
};

TEST_F(ScreenFitting, CamerasKeepTheirWidthOnTallScreensAndWithinTheLimitOnWideOnes) {
  const Camera& fitted = CameraWith<CameraFitScreen>();
  const Camera& matched = CameraWith<CameraOrtographicSizeMatchScreen>();
  const Camera& fixed = CameraWith<CameraAspect>();
  // The height stays 750, so the aspects are 1.33, 2 and 3. The matched camera is 19.2 wide until
  // a view height of 11.25 needs more: 11.25 * 2 = 22.5 and 11.25 * 3 = 33.75. The fitted one
  // agrees at aspect 2 but gets only 24.96 at aspect 3.
  for (const auto [pixels, fittedWidth, matchedWidth] :
       {std::tuple(1000, 20.0f, 19.2f), {1500, 22.5f, 22.5f}, {2250, 24.96f, 33.75f}}) {
    Resize(pixels, 750);
    EXPECT_NEAR(fitted.View().Width(), fittedWidth, 0.01f) << pixels;
    EXPECT_NEAR(matched.View().Width(), matchedWidth, 0.01f) << pixels;
    EXPECT_NEAR(fixed.View().Width(), 19.2f, 0.01f) << pixels;
  }
}

TEST_F(ScreenFitting, ACanvasMatchesOneSideAndABlockerCoversTheView) {
  Node& canvas = Node::Create("Fitted");
  canvas.Add<ScreenCanvas>("UI", 0);
  canvas.Add<CanvasMatchScreen>();
  // The wide screen ties the canvas to the reference width, the narrower one below to the
  // reference height.
  Resize(2000, 750);
  EXPECT_NEAR(canvas.GetRect().Size().x, ScreenCanvas::kReferenceSize.x, 0.1f);
  Resize(1000, 750);
  EXPECT_NEAR(canvas.GetRect().Size().y, ScreenCanvas::kReferenceSize.y, 0.1f);

  Node& blocker = Node::Create("Blocker");
  const auto& box = blocker.Add<BoxCollider>();
  blocker.Add<Touchblocker>().UpdateTouchblocker();
  // Pixel (999, 1) lies in a corner of the 1000 by 750 screen set above, so the box is hit there
  // only if it reaches the edges of the view.
  EXPECT_EQ(Collider::Pick(Camera::Main().ScreenToWorld({999, 1})), &box);
}

}  // namespace
}  // namespace tilenook
