#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "services/packages/row_list.h"

namespace tilenook {

// One variant of one category of one room. Positions are texts of the form "x,y". The lengths of the lists
// come from outside and need not agree with each other.
struct DecorDataRow {
  int categoryIdx = 0;
  int variantIdx = 0;  // 0 is the look that a category has before anything is bought
  std::string category;
  std::string className;
  int unlockStar = 0;
  float price = 0;  // the list price, before the room's factor
  std::vector<std::string> requirements;
  int roomIdx = 0;
  std::vector<std::string> position;  // one for each piece
  bool differentSprite = false;       // each piece has a sprite of its own
  std::vector<int> sortingOrder;
  std::string iconPosition;
  std::vector<std::string> linePosition;
  std::string iconDirection;
  std::vector<std::string> shadowPosition;
  std::string shopPanelPosition;
  bool scaleAnimation = false;
};

using DecorRowRef = std::shared_ptr<const DecorDataRow>;
using DecorRows = RowList<const DecorDataRow>;

// The decor of every room: shipped for the first rooms, from data packages for the others.
class DecorData {
 public:
  static constexpr int kHighestVariant = 30;  // ownership is one bit each in a signed word

  static DecorData& Instance();

  // Reads the shipped rooms and the cached tables of the downloaded ones. The room table comes first.
  void Init(Action onComplete);
  // Reads one downloaded room's table from its cached package, if there is one.
  void LoadStoredRoom(int room, Action onComplete);
  // Replaces a room's rows. Throws, keeping the old ones, unless the text is a sound table of that room:
  // categories counting up from 0 without gaps, each with a variant to buy.
  void ReadRoom(int room, std::string_view text);

  bool HasRows(int room) const { return !Rows(room).empty(); }
  // In table order; none for a room without a table.
  const DecorRows& Rows(int room) const;
  int CategoryCount(int room) const;
  // These give null when there is no such row.
  DecorRowRef FindVariant(int room, int category, int variant) const;
  DecorRowRef FindDefault(int room, int category) const { return FindVariant(room, category, 0); }
  // The first variant that can be bought; its requirements unlock the category.
  DecorRowRef FindUnlockRow(int room, int category) const;

  std::map<int, DecorRows> Data;
};

}  // namespace tilenook
