/*
 * Joins touching copies of a template into a group and lets subclasses destroy them together. The
 * first copy to be set up finds the group and hands the list to every member, so the chips must
 * already be in their cells by then.
 */
#include "content/obstacles/groups/united_obstacle.h"

#include "engine/core/lists.h"
#include "rules/score/score_effect.h"

namespace tilenook {

void UnitedObstacle::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
  // A copy without equal neighbours still gets a group of one, itself, so an empty list means that
  // no search has reached it yet.
  if (group.empty()) FindGroup();
  Tiled::OnSetupByContentInfo(cell, info);
}

void UnitedObstacle::FindGroup() {
  std::vector<Ref<UnitedObstacle>> found{this};
  // The list grows while it is walked, so neighbours of neighbours are reached too. It goes by
  // index because emplace_back may move the elements and break iterators.
  for (size_t next = 0; next < found.size(); ++next) {
    for (const Side side : Utils::straightSides) {
      const Slot* near = found[next]->slot->Near(side);
      auto* other = near ? near->chip.As<UnitedObstacle>() : nullptr;
      if (other && EqualContent(other) && !tilenook::Contains(found, other)) found.emplace_back(other);
    }
  }
  for (const Ref<UnitedObstacle>& member : found) member->group = found;
}

std::vector<UnitedObstacle*> UnitedObstacle::Standing() const {
  std::vector<UnitedObstacle*> standing;
  for (const Ref<UnitedObstacle>& member : group) {
    if (member && !member->destroying) standing.push_back(member.Get());
  }
  return standing;
}

void UnitedObstacle::Collapse() {
  // A group may be told to collapse by several members, and this keeps the score from being given
  // twice.
  if (destroying) return;
  layer = 0;
  StartDestroying();
  ScoreEffect::ShowScore(GetNode().Position(), DestroyReward(), GetColor());
}

void UnitedObstacle::Shatter() {
  LayeredObstacle::Shatter();
  Rebuild();
}

}  // namespace tilenook
