/*
 * Shows an achievement as a row with a picture or a lock and five stars, drawn from the saved
 * state at its index. Add builds the parts, then Init sets the index and draws; a later change in
 * the save appears when UpdateView runs again.
 */
#include "ui/widgets/achievement_item_controller.h"

#include "engine/core/lists.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

constexpr int kStars = 5;

}  // namespace

AchievementItemController& AchievementItemController::Add(Node& parent, const Phrase& description) {
  Node& row = Kit::AddSurface(parent, "Achievement", {.size = {1000, 160}}, Surface::Card);
  auto& item = row.Add<AchievementItemController>();
  // Picture and lock share this place, since UpdateView shows exactly one of them.
  const Place picture = Kit::InReadingDirection({{-410, 6}, {116, 116}});
  item.image = Kit::AddIcon(row, "Image", picture, "prestige");
  item.lockImage = Kit::AddIcon(row, "Lock", picture, "lock");
  Kit::AddLabel(row, "Description", Kit::InReadingDirection({{-110, 6}, {440, 116}}),
                Style::kBody.Sized(38).Left(), description);
  for (int i = 0; i < kStars; ++i) {
    // The stars stand 68 apart, from 165 to 437, and get their sprites in UpdateView.
    item.starList.emplace_back(
        Kit::AddPicture(row, "Star", Kit::InReadingDirection({{165 + 68 * i, 6}, {72, 72}}), ""));
  }
  return item;
}

void AchievementItemController::Init(int index) {
  idx = index;
  UpdateView();
}

void AchievementItemController::UpdateView() {
  const auto& states = SaveManager::privateData().achievementState;
  // A missing list or an index outside it counts as 0: locked, without stars.
  const int state = states && InRange(*states, idx) ? (*states)[idx] : 0;
  image->GetNode().SetActive(state >= 1);
  lockImage->GetNode().SetActive(state < 1);
  for (int i = 0; i < kStars; ++i)
    starList[i]->sprite = Kit::WindowSprite(i < state ? "star_active" : "star_inactive");
}

void AchievementItemController::OnButtonClick(std::string_view button) {
  if (button == "cheat") UpdateView();
}

}  // namespace tilenook
