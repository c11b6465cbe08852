/*
 * Builds a scrolling strip with one icon card per category of the current room, and raises
 * onCategoryTapped with the category's index. Create makes the empty strip and its arrows; Init
 * must follow to add the cards, and until it has found every icon CanShow stays false. The scroll
 * position drives the two arrows.
 */
#include "decor/shop/decor_collection.h"

#include <fmt/format.h>

#include "decor/decor_manager.h"
#include "decor/room/room_sprites.h"
#include "decor/tables/decor_data.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

constexpr float kIconStep = 120;
// Scroll positions are floats and may stop a hair short of 0 or 1, so an arrow is hidden within
// this distance of its end.
constexpr float kEndTolerance = 0.001f;

Node& AddArrow(Node& strip, std::string name, const Place& place, std::string_view path) {
  Image& arrow = Kit::AddPicture(strip, std::move(name), place, path);
  arrow.color = Palette::kSoftInk;
  return arrow.GetNode();
}

}  // namespace

DecorCollection& DecorCollection::Create(Node& panel) {
  Node& strip =
      Kit::AddSurface(panel, "Decor Collection", {{130, -94}, {1180, 172}, Anchor::kTop}, Surface::Panel);
  auto& collection = strip.Add<DecorCollection>();
  collection.scrollRect =
      Kit::AddGroup(strip, "View", {{0, 8}, {1020, 128}}).Add<ScrollView>(Axis::Horizontal);
  collection.leftArrowRT =
      AddArrow(strip, "Left Arrow", {{50, 8}, {56, 56}, Anchor::kLeft}, "AllScene/AllScene/glyph_left");
  collection.rightArrowRT =
      AddArrow(strip, "Right Arrow", {{-50, 8}, {56, 56}, Anchor::kRight}, "AllScene/AllScene/glyph_right");
  return collection;
}

// Expects an empty strip, as it adds cards without removing earlier ones.
void DecorCollection::Init(const RoomSprites& sprites) {
  const int count = Decor().GetTotalCategoryInRoom(CurrentRoom());
  Node& content = scrollRect->Content();
  content.GetRect().SetSizeDelta({kIconStep * static_cast<float>(count), 0});
  // Assumed true and cleared by the first missing icon. The loop still goes on, so each missing
  // icon gets its own warning.
  initialized = true;
  for (int category = 0; category < count; ++category) {
    const DecorRowRef row = DecorData::Instance().FindUnlockRow(CurrentRoom(), category);
    const SpriteRef icon = sprites.CategoryIcon(*row);
    if (!icon) {
      Log::Warning(fmt::format("ex with index = {} = there is no icon for {}", category, row->category));
      initialized = false;
    }
    // The added half step centres each card in its slot: category 0 at 60, category 1 at 180.
    const Place place{{kIconStep * (static_cast<float>(category) + 0.5f), 0}, {116, 120}, Anchor::kLeft};
    Node& card = Kit::AddSurface(content, row->category + " Icon", place, Surface::Card);
    Kit::AddPicture(card, "Icon", {{0, 4}, {88, 88}}, "").sprite = icon;
    Kit::MakeButton(card, [this, category] { onCategoryTapped.Raise(category); });
  }
  ShowArrows(0);
  scrollRect->onScrolled.Subscribe(*this, [this](float position) { ShowArrows(position); });
}

void DecorCollection::ShowArrows(float position) {
  leftArrowRT->SetActive(position > kEndTolerance);
  // If the icons fit into the view there is nothing to scroll, and the right arrow stays hidden
  // even at position 0.
  rightArrowRT->SetActive(position < 1 - kEndTolerance && scrollRect->MaxOffset() > 0);
}

bool DecorCollection::CanShow() const {
  return initialized && Decor().IsAllDecorCategoryBought(CurrentRoom());
}

}  // namespace tilenook
