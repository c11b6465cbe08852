/*
 * Builds a fixed window of three achievement rows stacked in a column, each made from a
 * translation key and its English text and then initialised with its position.
 */
#include "progression/w_achievement.h"

#include "engine/widgets/layout.h"
#include "ui/kit/parts.h"
#include "ui/widgets/achievement_item_controller.h"

namespace tilenook {

void WAchievement::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {1160, 740}, .title = {"achievements", "Achievements"}});
  Node& rows = Kit::AddGroup(frame, "Rows", {{0, -30}, {1000, 520}});
  rows.Add<ColumnLayout>(12);
  for (const Phrase& goal :
       {Phrase{"achievement_levels", "Win levels"}, Phrase{"achievement_rooms", "Finish rooms"},
        Phrase{"achievement_boxes", "Open star boxes"}}) {
    // Read before the row is added, so the indices run 0, 1, 2.
    const int index = rows.ChildCount();
    AchievementItemController::Add(rows, goal).Init(index);
  }
}

}  // namespace tilenook
