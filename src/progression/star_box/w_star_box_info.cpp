/*
 * Shows the progress of the current star box beside a picture of its chest. Build creates the bar
 * and the label without numbers, and OnCreate fills them, so Build has to run first.
 */
#include "progression/star_box/w_star_box_info.h"

#include "progression/star_box/level_star.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/widgets/animated_chest.h"

namespace tilenook {

void WStarBoxInfo::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {980, 860}, .title = {"starbox_title", "Star Box"}});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 85}, {820, 450}}, Surface::Inset);
  Kit::AddRays(stage, "Rays", {{0, 20}, {520, 520}});
  AnimatedChest::Add(stage, "Chest", {{0, 85}, {420, 420}}, "starbox");
  bar = Kit::AddProgressBar(stage, "Stars", {{16, -160}, {480, 64}}, true);
  Kit::AddIcon(bar->GetNode(), "Icon", {{-4, 4}, {112, 112}, Anchor::kLeft}, "star");
  description = Kit::AddLabel(frame, "Description", {{0, -250}, {820, 190}}, Style::kBody);
}

void WStarBoxInfo::OnCreate() {
  // With 2 stars in a box that needs 5, the bar gets 2 and 5 and the text says 3. Both are set
  // once here and do not follow later changes.
  bar->ShowCount(LevelStar::BoxProgress(), LevelStar::BoxTarget());
  description->Show(FillPhrase(Utilities::GetTranslationText("starbox_info"),
                               Utilities::AddCommas(LevelStar::BoxTarget() - LevelStar::BoxProgress())));
}

}  // namespace tilenook
