/*
 * Checks dragging, coasting, springing back and wheel scrolling, and lists that show many entries
 * through few reused cells. The fixture's content is 2400 high in a view of 400, so the offset
 * runs from 0 to 2000, while the normalized position runs from 1 at the start to 0 at the end.
 * Drags are in world units, so 2 units move the content by 200. How long the finger rests before
 * its release decides whether the content coasts.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "support/on_canvas.h"
#include "support/taps.h"

namespace tilenook {
namespace {

class ScrollViewTest : public OnCanvas {
 protected:
  ScrollViewTest() { scroll.Content().GetRect().SetSizeDelta({0, 2400}); }

  ScrollView& scroll = Box(root, {400, 400}).Add<ScrollView>(Axis::Vertical);
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsInsteadOfClicking) {
  auto& button = Box(scroll.Content(), {400, 2400}).Add<Button>();
  button.GetNode().Add<Image>();
  int clicks = 0;
  button.onClick.Subscribe(Forever(), [&] { ++clicks; });
  float reported = -1;
  scroll.onScrolled.Subscribe(Forever(), [&](float position) { reported = position; });

  // Moves 5 canvas units, too little to count as a drag, so the button keeps its press and clicks
  // on release.
  DragBetween({0, 0}, {0, 0.05f});
  ReleaseAt({0, 0.05f});
  EXPECT_EQ(clicks, 1) << "a trembling finger still clicks";
  EXPECT_EQ(reported, 1);

  DragBetween({0, -1}, {0, 1});
  EXPECT_FALSE(button.IsPressed());
  // Resting lets the drag's speed die away, so the release adds nothing to the 200. The position
  // then reads 1 - 200 / 2000 = 0.9.
  RunSeconds(0.5);
  ReleaseAt({0, 1});
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(scroll.Offset(), 200, 1) << "a finger that rested flings nothing";
  EXPECT_NEAR(reported, 0.9, 0.001);
}

TEST_F(ScrollViewTest, AFlickCoastsAndTheEndsSpringBackExactly) {
  DragBetween({0, -1}, {0, 1});
  ReleaseAt({0, 1});
  RunSeconds(3);
  const float rest = scroll.Offset();
  // The drag accounts for 200; the rest is coasting after an immediate release.
  EXPECT_GT(rest, 400);
  RunSeconds(1);
  EXPECT_EQ(scroll.Offset(), rest);

  scroll.SetNormalizedPosition(1);
  DragBetween({0, 1}, {0, -1});
  // Past the start the content resists, so a pull of 200 moves it by less than 150. It must then
  // return to exactly 1, not merely close to it.
  EXPECT_THAT(scroll.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  ReleaseAt({0, -1});
  RunSeconds(1);
  EXPECT_EQ(scroll.NormalizedPosition(), 1);

  scroll.SetOffset(1700);
  DragBetween({0, -1}, {0, 1}, 3);
  ReleaseAt({0, 1});
  RunSeconds(1.5);
  EXPECT_EQ(scroll.NormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsUnlessTheViewIsFrozen) {
  const auto turn = [](float notches) {
    Input::Push({.type = InputEvent::Type::Wheel, .wheel = notches});
    RunSeconds(0.5);
  };
  // The wheel acts on what lies under the pointer, so the pointer has to be over the view first.
  MovePointerTo({});
  turn(-2);
  EXPECT_GT(scroll.Offset(), 100);
  turn(9);
  EXPECT_EQ(scroll.Offset(), 0);

  // Zero sensitivity stops the wheel as well as drags.
  scroll.dragSensitivity = 0;
  turn(-2);
  DragBetween({0, -1}, {0, 1});
  EXPECT_EQ(scroll.Offset(), 0);
}

using RecyclingListTest = OnCanvas;

TEST_F(RecyclingListTest, AFewCellsShowAnyEntry) {
  auto& list = Box(root, {400, 300}).Add<RecyclingList>(Axis::Vertical, Vec2{200, 100}, [](Node&) {});
  // Lanes and the fill handler are set before the count, because SetEntryCount creates and fills
  // the cells at once.
  list.lanes = 2;
  list.onFillCell.Subscribe(Forever(), [](Node& cell, int index) { cell.name = std::to_string(index); });
  list.SetEntryCount(1001);
  EXPECT_THAT(list.Content().Child("1").Position(), IsNear(1, 1));

  list.ScrollTo(1000, 1);
  RunSeconds(1.1);
  // Three rows fit the height of 300 and one more may be partly visible, so two lanes need at most
  // 4 * 2 = 8 cells for 1001 entries.
  EXPECT_LE(list.Content().ChildCount(), 8);
  ASSERT_TRUE(list.CellOf(1000));
  EXPECT_EQ(list.CellOf(1000)->name, "1000");
  // Entry 1000 is even and so falls in the left lane, and as the last row it rests at the bottom
  // of the view.
  EXPECT_THAT(list.CellOf(1000)->Position(), IsNear(-1, -1));

  list.SetEntryCount(1);
  // Surplus cells may stay as children, but must be inactive.
  EXPECT_EQ(std::ranges::count_if(list.Content().Children(), &Node::IsActive), 1);
  EXPECT_THAT(list.CellOf(0)->Position(), IsNear(-1, 1));
}

TEST_F(RecyclingListTest, ASnappingListRestsWithAnEntryInTheMiddle) {
  auto& list = Box(root, {1000, 300}).Add<RecyclingList>(Axis::Horizontal, Vec2{280, 300}, [](Node&) {});
  list.spacing = {20, 0};
  list.snaps = true;
  std::map<Node*, float> places;
  list.onPlaceCell.Subscribe(Forever(), [&](Node& cell, float place) { places[&cell] = place; });
  list.SetEntryCount(6);
  EXPECT_THAT(list.CellOf(0)->Position(), IsNear(0, 0));

  DragBetween({2, 0}, {-3, 0});
  RunSeconds(0.5);
  ReleaseAt({-3, 0});
  RunSeconds(1);
  // Entries are 280 + 20 = 300 apart, so a drag of 500 stops at 1.67 and snaps to entry 2.
  EXPECT_EQ(list.Position(), 2);
  // A place of 0.5 is the middle of the view, and cells to the left get less.
  EXPECT_FLOAT_EQ(places[list.CellOf(2)], 0.5f);
  EXPECT_LT(places[list.CellOf(1)], 0.5f);

  list.JumpTo(5);
  EXPECT_THAT(list.CellOf(5)->Position(), IsNear(0, 0));
}

}  // namespace
}  // namespace tilenook
