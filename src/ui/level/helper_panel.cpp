/*
 * Lists the obstacles of the current level, each with a picture and a line of help. Build creates
 * the frame and a recycling list once, and each showing sets the entry count and the frame's
 * height from the board's slotContentList. The list then asks GameHelperItem to fill a cell by
 * index, which looks the obstacle up by id in the help table.
 */
#include "ui/level/helper_panel.h"

#include "board/field/field_assistant.h"
#include "board/scene/session_assistant.h"
#include "engine/widgets/recycling_list.h"
#include "services/tables/game_helper_data.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

const Vec2 kCellSize{1040, 190};
// The half card at the lower edge shows that the list scrolls on.
constexpr float kMostCellsInSight = 3.5f;
// What the frame adds above and below the list.
constexpr float kFrameTop = 135;
constexpr float kFrameBottom = 80;

}  // namespace

void GameHelperItem::Build(Node& cell) {
  auto& item = cell.Add<GameHelperItem>();
  Node& card = Kit::AddSurface(cell, "Card", {.size = kCellSize}, Surface::Card);
  item.helperImage =
      Kit::AddPicture(card, "Picture", Kit::InReadingDirection({{110, 4}, {130, 130}, Anchor::kLeft}), "");
  item.helperText = Kit::AddLabel(card, "Text", Kit::InReadingDirection({{85, 4}, {780, 140}}),
                                  Style::kBody.Sized(42).Left());
}

void GameHelperItem::ScrollCellIndex(int idx) {
  const auto& rows = GameHelperData::Instance().Rows;
  const auto row =
      std::ranges::find(rows, FieldAssistant::main->slotContentList.at(idx), &GameHelperDataRow::id);
  if (row == rows.end()) return;
  helperImage->sprite = SessionAssistant::FindSprite(row->sprite);
  helperText->Show(Phrase(row->key, row->description));
}

void HelperPanel::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1180, 900}, {"level_help_title", "How to clear them"}});
  Node& view = Kit::AddLayer(frame, "List");
  // The list is tied to the frame's edges, so it follows when OnEnable changes the height.
  view.GetRect().SetOffsets({70, kFrameBottom}, {-70, -kFrameTop});
  list = view.Add<RecyclingList>(Axis::Vertical, kCellSize, GameHelperItem::Build);
  LoopScrollItem::Serve(*list);
}

// Two obstacles give a height of 135 + 380 + 80 = 595. Six are held to 3.5 cards, which makes 880,
// and an empty list still gets room for one card.
void HelperPanel::OnEnable() {
  const int count = static_cast<int>(FieldAssistant::main->slotContentList.size());
  const float inSight = std::clamp(static_cast<float>(count), 1.0f, kMostCellsInSight);
  RectTransform& frame = GetNode().Child("Frame").GetRect();
  frame.SetSize({frame.Size().x, kFrameTop + inSight * kCellSize.y + kFrameBottom});
  list->SetEntryCount(count);
}

void HelperPanel::Press(std::string_view /*button*/) { SessionAssistant::main->Continue(); }

}  // namespace tilenook
