/*
 * Checks the sizes and positions that the canvas, rows, columns, grids and content fitters give
 * their nodes. Expected values are worked out from the centre of the parent, with y pointing up.
 * Layout::Rebuild applies a layout at once, while other changes take effect in the next frame, so
 * tests either call it or run a frame before they measure.
 */
#include "engine/widgets/layout.h"

#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "support/frames.h"
#include "support/on_canvas.h"

namespace tilenook {
namespace {

using LayoutTest = OnCanvas;

TEST_F(LayoutTest, AScreenCanvasFillsTheViewAtEveryShapeAndFollowsTheCamera) {
  Node& corner = Box(root, {10, 10});
  corner.GetRect().SetAnchor(Anchor::kTopRight);
  EXPECT_THAT(root.GetRect().Size(), IsNear(2000, 1125));
  EXPECT_THAT(corner.Position(), IsNear(10, 5.625));

  Screen::SetSize(1024, 768);
  // The canvas keeps at least 1920 by 1125 and extends the other side to match the screen. At 4:3
  // the width is the limit, giving 1920 * 3 / 4 = 1440; at 2100 x 900 the height is, giving 1125 *
  // 7 / 3 = 2625.
  EXPECT_THAT(root.GetRect().Size(), IsNear(1920, 1440));
  EXPECT_THAT(corner.Position(), IsNear(7.5, 5.625));

  Screen::SetSize(2100, 900);
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.orthographicSize = 9;
  camera.GetNode().SetPosition({3, -2});
  RunFrames();
  EXPECT_THAT(root.GetRect().Size(), IsNear(2625, 1125));
  // The view is 9 high and 21 wide to either side of the camera at (3, -2), so its corner is (24,
  // 7).
  EXPECT_THAT(corner.Position(), IsNear(24, 7));
}

TEST_F(LayoutTest, ARowAlignsTheChildrenThatCount) {
  Node& row = Box(root, {500, 200});
  auto& layout = row.Add<RowLayout>(20);
  // In the order left, top, right, bottom. The free area runs from -240 to 220 across and from -60
  // to 100 upwards, so its centre is (-10, 20).
  layout.padding = {10, 0, 30, 40};
  Node& first = Box(row, {100, 50});
  Box(row, {70, 70}).SetActive(false);
  // Destroy leaves the node pending, but the layout must already pass over it.
  Box(row, {70, 70}).Destroy();
  Node& badge = Box(row, {70, 70}, {1, 2});
  badge.Add<IgnoreLayout>();
  Node& last = Box(row, {60, 100});
  last.GetRect().SetPivot(Anchor::kBottomLeft);

  Layout::Rebuild(row);
  // The two counted children need 100 + 20 + 60 = 180, so the row starts at -10 - 90 = -100. The
  // last child's position refers to its bottom left corner because of its pivot.
  EXPECT_THAT(first.LocalPosition(), IsNear(-50, 20));
  EXPECT_THAT(last.LocalPosition(), IsNear(20, -30));
  EXPECT_THAT(badge.LocalPosition(), IsNear(1, 2));

  layout.alignment = Anchor::kTopRight;
  RunFrames();
  EXPECT_THAT(first.LocalPosition(), IsNear(90, 75));
  EXPECT_THAT(last.LocalPosition(), IsNear(160, 0));
}

TEST_F(LayoutTest, ChildrenStayWhereTheyArePutUntilTheLayoutChanges) {
  Node& row = Box(root, {500, 100});
  auto& layout = row.Add<RowLayout>();
  Node& moved = Box(row, {100, 100});
  RunFrames();
  // A layout places its children when something changes, not in each frame, so a position set by
  // hand survives until a child is added.
  moved.SetLocalPosition({7, 7});
  RunFrames(2);
  EXPECT_THAT(moved.LocalPosition(), IsNear(7, 7));

  Node& added = Box(row, {100, 100});
  RunFrames();
  EXPECT_THAT(moved.LocalPosition(), IsNear(-50, 0));

  layout.RemoveNow();
  moved.SetActive(false);
  RunFrames();
  // With the layout gone, hiding a neighbour no longer recentres this child at 0.
  EXPECT_THAT(added.LocalPosition(), IsNear(50, 0));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthCentresAShortLastRowAndMayStartEachRowAtTheRight) {
  Node& grid = Box(root, {340, 10});
  grid.Add<GridLayout>(Vec2{100, 80}, Vec2{20, 10});
  grid.Add<ContentFitter>(Fit::Height);
  for (int i = 0; i < 4; ++i) Box(grid, {1, 1});
  RunFrames();
  // Three cells and two gaps fill the width exactly: 3 * 100 + 2 * 20 = 340. The fourth cell
  // starts a second row, so the height is 2 * 80 + 10 = 170.
  EXPECT_THAT(grid.GetRect().Size(), IsNear(340, 170));
  EXPECT_THAT(grid.Child(2).GetRect().Size(), IsNear(100, 80));
  EXPECT_THAT(grid.Child(2).LocalPosition(), IsNear(120, 45));
  EXPECT_THAT(grid.Child(3).LocalPosition(), IsNear(0, -45));

  grid.Require<GridLayout>().fromRight = true;
  Box(grid, {1, 1});
  RunFrames();
  EXPECT_THAT(grid.Child(0).LocalPosition(), IsNear(120, 45));
  EXPECT_THAT(grid.Child(2).LocalPosition(), IsNear(-120, 45));
  EXPECT_THAT(grid.Child(3).LocalPosition(), IsNear(60, -45));
  EXPECT_THAT(grid.Child(4).LocalPosition(), IsNear(-60, -45));
}

TEST_F(LayoutTest, AHiddenBubbleGrowsAroundItsWrappedTextInOneRebuild) {
  Node& bubble = Box(root, {240, 10});
  bubble.SetActive(false);
  auto& column = bubble.Add<ColumnLayout>(10);
  column.padding = {20, 20, 20, 20};
  column.stretchChildren = true;
  bubble.Add<ContentFitter>(Fit::Height);
  Node& title = Box(bubble, {999, 30});
  auto& body = Box(bubble, {999, 1}).Add<Text>("alpha gamma delta", 50);
  body.GetNode().Add<ContentFitter>(Fit::Height);

  // One pass has to settle widths before heights: stretching gives the body 240 - 40 = 200, which
  // wraps it into three lines of 60, and only then can the bubble's height be summed.
  Layout::Rebuild(bubble);
  EXPECT_EQ(body.LineCount(), 3);
  EXPECT_THAT(bubble.GetRect().Size(), IsNear(240, 20 + 30 + 10 + 180 + 20));
  EXPECT_THAT(title.LocalPosition(), IsNear(0, 95));
}

TEST_F(LayoutTest, AFittedTextStaysOnOneLineUpToItsWidestSize) {
  auto& text = Box(root, {10, 10}).Add<Text>("two words");
  text.GetNode().Add<ContentFitter>().maxSize.x = 400;
  RunFrames();
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_LT(text.GetRect().Size().x, 300);

  text.SetText("two words and then a good many more");
  RunFrames();
  EXPECT_GT(text.LineCount(), 1);
  // The fitter widens the text up to maxSize and after that lets it wrap and grow in height.
  EXPECT_EQ(text.GetRect().Size().x, 400);
  EXPECT_FALSE(text.Overflows());
}

}  // namespace
}  // namespace tilenook
