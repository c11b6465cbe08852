#pragma once

#include "ui/level/level_page.h"
#include "ui/widgets/loop_scroll_item.h"

namespace tilenook {

// One obstacle of the level with its line of help.
class GameHelperItem : public LoopScrollItem {
 public:
  static void Build(Node& cell);
  void ScrollCellIndex(int idx) override;

 private:
  Ref<Image> helperImage;
  Ref<Label> helperText;
};

// The page "HelperPanel": how to deal with each obstacle of the level.
class HelperPanel : public LevelPage {
 public:
  void Build(Node& root) override;

 private:
  void OnEnable() override;
  void Press(std::string_view button) override;

  Ref<RecyclingList> list;
};

}  // namespace tilenook
