#pragma once

#include <string>
#include <vector>

#include "board/level/level_design.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

// What a content can be, besides a chip, a block or a modifier. The board asks with As<T>() and Is<T>().
namespace tilenook {

class IChip;
class Slot;

// Makes an interface polymorphic, so that it can be cast from and held in a Ref.
struct ContentTrait {
  virtual ~ContentTrait() = default;
};

struct IDestroyable : ContentTrait {
  // The content's own part of the destroy sequence. Only a power-up's or a collector's is waited for; any
  // other content is gone after the first step and shows its end through `destroyingEffect`.
  virtual Routine Destroying() = 0;
  virtual int DestroyReward() const = 0;
  virtual bool CanDestroy() const { return true; }
};

struct IBomb : IDestroyable {
  virtual void Explode() = 0;
};

// Loses one layer to each hit.
struct ILayered : ContentTrait {
  virtual int GetLayerCount() const = 0;
  virtual void OnChangeLayer(int newLayer) = 0;
  virtual int DestroyLayerReward() const { return 1; }
  int layer = 0;
};

struct IColored : ContentTrait {
  ItemColor color = ItemColor::Unknown;  // ISlotContent::Repaint sets it together with the look
};

// A chip that covers several cells. Its `slot` is the anchor.
struct IMultiSlot : ContentTrait {
  // The anchor's neighbours that it also covers; a square hanging from its top left cell by default.
  virtual std::vector<Side> GetFilledSide() const { return {Side::Bottom, Side::Right, Side::BottomRight}; }
  // The same for a chip that is only described, for those whose shape depends on a parameter.
  virtual std::vector<Side> FilledSidesFor(const SlotContent& /*info*/) const { return GetFilledSide(); }
  virtual bool CanChangeLayer() const = 0;
  // Whether an explosion hits it once, however many of its cells it reaches.
  virtual bool CountAsASlot() const = 0;

  // The anchor (its own by default) and then the covered cells, with null where the board has none.
  std::vector<Slot*> GetFilledSlot(Slot* anchor = nullptr) const;
};

struct INeedToBeSetup : ContentTrait {
  // From the level file, once every cell has its contents.
  virtual void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& /*info*/) {}
  // When placed during play.
  virtual void OnSetup(Slot& /*slot*/) {}
};

// A collector: it takes over contents that are being destroyed, and kills them itself.
struct INeedToFilled : ContentTrait {
  virtual bool CanFill(const ISlotContent& content) const = 0;
  virtual Routine Fill(Ref<ISlotContent> content) = 0;
  virtual int CurrentFill() const = 0;
  int maxFill = 0;
  int priority = 0;  // the lowest is offered a content first
};

struct IMixable : ContentTrait {
  virtual int GetMixingLogicPriority() const = 0;
  virtual Routine Mixing(Ref<IChip> secondChip) = 0;
};

struct IMatchable : ContentTrait {
  virtual bool CanMatch(const ISlotContent* content) const = 0;
};

// The ordinary filler of a cell.
struct IDefaultSlotContent : ContentTrait {
  virtual bool CanBeSetInNewSlot(const LevelDesign& /*design*/, const SlotSettings& /*slot*/) const {
    return true;
  }
};

struct IGameMoveDependable : ContentTrait {
  virtual Routine OnGameMovesChanged(int moves) = 0;
};

// Hits on it are announced like those on a content that cannot be destroyed.
struct IHitCollectDestroyable : ContentTrait {
  bool canCollect = false;
};

// A modifier that takes drop items off the board.
struct IDropCollector : ContentTrait {
  virtual void ItemCollected(IChip& item) = 0;
};

struct IGoalExclusive : ContentTrait {
  virtual bool IsCompatibleWithGoal(const ILevelGoal* goal) const = 0;
};

struct ILevelRuleExclusive : ContentTrait {
  virtual bool IsCompatibleWith(const LevelRule* rule) const = 0;
};

// Generators offer these chips where the level gives them "probability_<name>" or "condition_<name>".
// A chip of both kinds needs both. The condition is asked of the prefab.
struct IGeneratedWithProbability : ContentTrait {};
struct IGeneratedWithCondition : ContentTrait {
  virtual bool GenerationCondition() const = 0;
};

struct IRandomBomb : ContentTrait {
  IChip* alternativeBomb = nullptr;  // a prefab
};
struct IDirection : ContentTrait {
  Direction direction = Direction::Right;
};
struct IMultiColored : ContentTrait {
  bool canMultiColored = false;
};
struct IContainBooster : ContentTrait {
  Booster booster = Booster::Random;
};

struct IShuffled : ContentTrait {};             // a reshuffle may move it
struct INonClickable : ContentTrait {};         // a tap on it is ignored
struct IAntiGravity : ContentTrait {};          // never falls
struct IDropItem : ContentTrait {};             // leaves the board through an IDropCollector
struct IUnited : ContentTrait {};               // one of a group that is destroyed together
struct IVacuum : ContentTrait {};               // sends Vacuum hits, which cannot force its own kind
struct IClickableBlock : ContentTrait {};       // the player acts on the chip under it
struct IPassableBlock : ContentTrait {};        // chips fall through it
struct ISlotRendererBlocker : ContentTrait {};  // hides the chip under it

}  // namespace tilenook
