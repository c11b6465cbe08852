#pragma once

#include <string>

#include "board/kit/behaviour_assistant.h"
#include "engine/core/event.h"

namespace tilenook {

class ISlotContent;

// The board's tuning, and the events through which contents, goals and rules hear of each other.
// A live object's subscriptions end when it is killed.
class Project final : public BehaviourAssistant<Project> {
 public:
  static inline Event<> onChipCrush;                                 // a destroy sequence starts
  static inline Event<ISlotContent&> onSlotContentPrepareToDestroy;  // a frame later, still in its cell
  static inline Event<ISlotContent&> onSlotContentDestroyed;         // it has left its cell
  static inline Event<> onSomeContentDestroyed;
  static inline Event<ISlotContent&> onUndestroyableContentHit;
  static inline Event<ISlotContent&> onDropItemCollected;
  static inline Event<int> onChipMultiply;                          // cells covered now
  static inline Event<int, const std::string&> onChipDestroyLayer;  // how many are left, and of what
  static inline Event<int, const std::string&> onChipEndDestroy;
  static inline Event<> onStartWaitingNextMove;
  static inline Event<> onSwapSuccess;
  static inline Event<> onScoreChanged;
  static inline Event<> onReachedTheStar;
  static inline Event<> onLevelCreate;
  static inline Event<> onLevelStart;
  static inline Event<> onAllTargetsIsReached;
  static inline Event<> onLevelComplete;
  static inline Event<> onLevelFailed;
  static inline Event<> onLevelEnd;

  static inline Event<> update;      // every frame; not a board event, so it is never cleared
  static inline int randomSeed = 0;  // drawn anew for each scene, so that a level's colours change

  static void ClearDelegates();
  static void RemoveListener(const Object& owner);

  // The game's page in the store, for a browser and for the device's own store program. Empty for none.
  static std::string StoreAppLink();
  static std::string InternalAppLink();

  float chip_acceleration = 20;
  float chip_max_velocity = 17;
  float chip_start_velosity = 4;
  float explosion_multiplier = 1;
  float slot_offset = 0.7f;  // the side of a cell, in world units
  float music_volume_max = 0.4f;

 private:
  void OnCreate() override;
  void OnUpdate() override { update.Raise(); }
};

}  // namespace tilenook
