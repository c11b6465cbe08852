#pragma once

#include <vector>

#include "board/field/i_slot_content.h"

namespace tilenook {

// A content that falls. The cell decides where it goes; the chip, a child of its cell, follows by moving
// its local position to zero. That motion owns the root's position and scale, so clips animate a child.
class IChip : public ISlotContent {
 public:
  // Pushes the chips around a point away from it, or pulls them with a negative force. Nothing is hit.
  static void Explode(Vec2 center, float radius, float force);

  void Initialize() override;
  virtual void OnLand();

  // Marks the chip as part of a hinted move, until the next successful swap.
  void Flashing();
  void StopFlashing();

  void ShowChipGlow();
  void HideChipGlow();
  void DisableChipGlowAnim() { glowDisabled = true; }

  void ParentRemove();
  // Hides the chip under a block that buries it, and shows it again afterwards.
  void CheckSlotRendererBlocker(const Slot& cell);

  float velocity = 0;
  bool falling = false;
  bool toLand = true;
  Vec2 impuls;
  // When it last lost a layer, for contents that lose at most one per match.
  int layerDecreasedDate = -1;
  int layerDecreasedDateHit = -1;
  Ref<Node> chipGlow;  // shown on a power-up that touches another; optional

 private:
  // Every live chip, oldest first, as a bomb pushes them all: a shorter list than the board's live contents,
  // whose effects far outnumber them. Those that are gone are dropped as it grows.
  static inline std::vector<Ref<IChip>> chips;
  static inline size_t chipsToPrune = 0;

  Routine Physics();
  Routine Travel();
  Routine Land();
  bool Fall();
  void FollowImpulse();
  Routine NearbyConditions();
  bool TouchesPowerUp() const;
  void ListenToSwaps();

  bool glowDisabled = false;
  bool flashing = false;
};

}  // namespace tilenook
