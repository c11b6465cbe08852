/*
 * Draws the row of lost chances and animates the newest one. Create lays out the empty marks, and
 * Show sets their sprites by index, leaving the falling copy to Drop.
 */
#include "events/daily/loss_marks.h"

#include "engine/tween/tween.h"
#include "events/daily/level_of_the_day.h"

namespace tilenook {
namespace {

void Drop(Image& mark) {
  // A child of the mark, so Show can find and remove a fall that is still running.
  Image& falling = Kit::AddPicture(mark.GetNode(), "ImageAnim", {.size = mark.GetRect().Size()},
                                   "AllScene/AllScene/lose_icon");
  falling.color.a = 0;
  falling.GetNode().SetLocalScale(1.6f);
  TweenAlpha(falling, 1, 0.5f).SetDelay(0.8f);
  TweenScale(falling.GetNode(), 1, 0.5f)
      .SetDelay(1.2f)
      .SetEase(Ease::OutBounce)
      .OnComplete([&mark, &falling] {
        // The mark takes over the sprite before the copy that holds it is destroyed.
        mark.sprite = falling.sprite;
        falling.GetNode().Destroy();
      });
}

}  // namespace

LossMarks& LossMarks::Create(Node& parent, const Place& place) {
  Node& row = Kit::AddGroup(parent, "Loss Marks", place);
  // For a place of 400 by 124 this is 138, so the marks stand at -138, 0 and 138 and fill the
  // width exactly.
  const float spacing = (place.size.x - place.size.y) / 2;
  for (int i = 0; i < LevelOfTheDay::kChances; ++i) {
    Kit::AddPicture(row, "Loss Mark", {{static_cast<float>(i - 1) * spacing, 0}, Vec2{place.size.y}}, "");
  }
  return row.Add<LossMarks>();
}

void LossMarks::Show(int newLosses, bool dropNewest) {
  // A repeated count is ignored, which lets the window call this every second without cutting off
  // a fall.
  if (std::exchange(losses, newLosses) == newLosses) return;
  for (int i = 0; i < LevelOfTheDay::kChances; ++i) {
    Node& node = GetNode().Child(i);
    if (node.ChildCount() > 0) node.Child(0).Destroy();
    auto& mark = node.Require<Image>();
    // With two losses the mark at index 1 falls, and it stays empty until then.
    const bool drops = dropNewest && i == losses - 1;
    mark.sprite = Kit::WindowSprite(i < losses && !drops ? "lose_icon" : "lose_empty_icon");
    if (drops) Drop(mark);
  }
}

}  // namespace tilenook
