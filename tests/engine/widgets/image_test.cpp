/*
 * Renders images to a bitmap and checks single pixels, covering fills, aspect, tiling, masks,
 * group fading and the pressed look of a button. A black backdrop is added first, so it lies
 * beneath whatever a test adds and an unlit pixel reads as black. Sample points are in world
 * units, which makes a 400 x 400 box reach from -2 to 2 on both axes.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "support/on_canvas.h"
#include "support/pixels.h"
#include "support/taps.h"

namespace tilenook {
namespace {

class ImageTest : public OnCanvas {
 protected:
  ImageTest() { Box(root, {3000, 3000}).Add<Image>(Color::Black()); }

  // Which quarters of a centred 400 x 400 box are lit, clockwise from the top right.
  static std::string LitQuarters() {
    const Bitmap shot = Renderer::Capture();
    std::string lit;
    // Samples just inside the corners, since 1.9 is close to the edge at 2. Any colour other than
    // pure white counts as unlit.
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
      lit += PixelAt(shot, corner * 1.9f) == kWhite ? '#' : '.';
    }
    return lit;
  }
};

TEST_F(ImageTest, AFillShowsItsPart) {
  auto& image = Box(root, {400, 400}).Add<Image>();
  const std::tuple<ImageFill, float, const char*> cases[] = {
      {ImageFill::FromLeft, 0.5f, "..##"},         {ImageFill::FromRight, 0.5f, "##.."},
      {ImageFill::FromBottom, 0.5f, ".##."},       {ImageFill::FromTop, 0.5f, "#..#"},
      {ImageFill::Clockwise, 0.7f, "###."},        {ImageFill::CounterClockwise, 0.2f, "...#"},
      {ImageFill::CounterClockwise, 0.0f, "...."}, {ImageFill::Clockwise, 3.0f, "####"}};
  for (const auto& [fill, amount, expected] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    EXPECT_EQ(LitQuarters(), expected);
  }
}

TEST_F(ImageTest, KeepAspectFitsInsideTheRectangle) {
  Box(root, {400, 400}).Add<Image>(SpriteOf(Bitmap(20, 10, kRed)), ImageMode::KeepAspect);
  // A 20 x 10 sprite becomes 400 x 200 here, so it ends at y = 1.
  EXPECT_EQ(PixelAt({1.9f, 0.9f}), kRed);
  EXPECT_EQ(PixelAt({1.9f, 1.1f}), kBlack);
}

TEST_F(ImageTest, TilesRepeatAtTheirScale) {
  Bitmap topHalf(100, 100, kWhite);
  std::fill_n(topHalf.pixels.begin(), 100 * 50, kRed);
  // The scale doubles the 100-pixel sprite to 200, so red and white alternate in bands one unit
  // high.
  Box(root, {400, 400}).Add<Image>(SpriteOf(topHalf), ImageMode::Tiled).borderScale = 2;
  for (const float y : {1.5f, -0.5f}) {
    EXPECT_EQ(PixelAt({1.5f, y}), kRed);
    EXPECT_EQ(PixelAt({-1.5f, y - 1}), kWhite);
  }
  EXPECT_EQ(PixelAt({2.1f, 1.5f}), kBlack);
}

TEST_F(ImageTest, MasksCutAndGroupsFade) {
  Bitmap topHalf(64, 64);
  std::fill_n(topHalf.pixels.begin(), 64 * 32, kRed);
  Node& shape = Box(root, {400, 400});
  shape.Add<Image>(SpriteOf(topHalf)).maskOnly = true;
  shape.Add<Mask>();
  // Covers x from 0 to 900, the right half of the shape. It limits its oversized child only once
  // RectMask is added, which then leaves the top right quarter.
  Node& window = Box(shape, {900, 900}, {450, 0});
  Box(window, {2000, 2000}).Add<Image>();
  EXPECT_EQ(LitQuarters(), "#..#");
  window.Add<RectMask>();
  EXPECT_EQ(LitQuarters(), "#...");

  shape.Add<CanvasGroup>().alpha = 0.5f;
  window.Add<CanvasGroup>().SetAlpha(0.5f);
  // The two alphas multiply: 0.5 * 0.5 * 255 is about 64. Equal channels also show that the red
  // mask image itself is not drawn.
  EXPECT_THAT(PixelAt({1, 1}), IsAbout(64, 64, 64));
}

TEST_F(ImageTest, APressedButtonLooksSmallerButKeepsItsScaleAndItsReach) {
  Node& node = Box(root, {200, 200}, {300, 0});
  node.Add<Image>(SpriteOf(Bitmap(4, 4, kGreen)));
  auto& button = node.Add<Button>();
  button.pressedSprite = SpriteOf(Bitmap(4, 4, kBlue));
  bool clicked = false;
  button.onClick.Subscribe(Forever(), [&] { clicked = true; });

  // The button spans 2 to 4, so this point is just inside its full size but outside its shrunken,
  // pressed look. The release there must still click.
  const Vec2 edge{3.97f, 0};
  PressAt(edge);
  RunSeconds(0.2);
  EXPECT_EQ(PixelAt(edge), kBlack);
  EXPECT_EQ(PixelAt({3.85f, 0}), kBlue);
  EXPECT_THAT(node.LocalScale(), IsNear(1, 1));

  ReleaseAt(edge);
  RunSeconds(0.5);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(PixelAt(edge), kGreen);
}

}  // namespace
}  // namespace tilenook
