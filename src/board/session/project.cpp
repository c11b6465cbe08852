/*
 * Applies one action to the board events as a group, to empty them or to drop one owner's
 * subscriptions, and supplies the store links and the scene's random seed.
 */
#include "board/session/project.h"

#include <tuple>

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "frame/settings.h"

namespace tilenook {
namespace {

// An event left out of this list would be skipped by both ClearDelegates and RemoveListener.
// std::tie holds references, so the action reaches the events themselves.
void ForEachEvent(auto action) {
  using P = Project;
  std::apply(
      [&](auto&... event) { (action(event), ...); },
      std::tie(P::onChipCrush, P::onSlotContentPrepareToDestroy, P::onSlotContentDestroyed,
               P::onSomeContentDestroyed, P::onUndestroyableContentHit, P::onDropItemCollected,
               P::onChipMultiply, P::onChipDestroyLayer, P::onChipEndDestroy, P::onStartWaitingNextMove,
               P::onSwapSuccess, P::onScoreChanged, P::onReachedTheStar, P::onLevelCreate, P::onLevelStart,
               P::onAllTargetsIsReached, P::onLevelComplete, P::onLevelFailed, P::onLevelEnd));
}

}  // namespace

void Project::ClearDelegates() {
  ForEachEvent([](auto& event) { event.Clear(); });
}

void Project::RemoveListener(const Object& owner) {
  ForEachEvent([&](auto& event) { event.Unsubscribe(owner); });
}

std::string Project::StoreAppLink() { return Settings::Text("links/store"); }

std::string Project::InternalAppLink() {
  return Device::IsHandheld() ? Settings::Text("links/storeProgram") : StoreAppLink();
}

// Stays above 0 because ColorOrder multiplies it by the level number, and 0 would give all levels
// the same seed.
void Project::OnCreate() { randomSeed = Random::Game().Range(9, 999); }

}  // namespace tilenook
