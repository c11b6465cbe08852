#pragma once

#include <string>
#include <string_view>

#include "board/field/content_interfaces.h"
#include "board/field/lockers.h"
#include "board/kit/i_live_content.h"

namespace tilenook {

class ContentAnimator;
class ContentSound;
class IEffect;

enum class HitReason {
  Unknown,   // damage from next door, a triggered power-up, a booster
  Matching,  // part of a match
  BombExplosion,
  Reaction,
  Vacuum,
};

// The base of everything in a cell: how it takes a hit and how it is destroyed.
class ISlotContent : public ILiveContent {
 public:
  static inline Lockers gravityLockers;           // no chip falls while there is one
  static inline Lockers targetCollectionLockers;  // the goals are not judged while there is one

  // Sets the colour of an IColored content and of every SetSpriteColor under it.
  static void Repaint(ISlotContent& content, ItemColor color);

  void Initialize() override;
  // Puts the content at the centre of a cell.
  void Setup(Slot& cell);
  // Removes the content at once, without the destroy sequence and its events.
  void Hide() { Kill(); }

  // Gives the score to show over the cell.
  virtual int Hit(HitReason reason);
  // Starts the destroy sequence on this content. With force, CanDestroy is not asked.
  void StartDestroying(bool force = false);

  virtual void OnPress() { Perform("Press"); }
  virtual void OnUnpress() { Perform("Unpress"); }
  void OnGameMoveChanged();
  // Plays the clip and the sound of that name, where the template has them.
  void Perform(std::string_view action);

  bool IsActiveContent() const;
  // Unknown for a content that is not IColored.
  ItemColor GetColor() const;

  // Asked of the prefab when a level file is read: false makes the level invalid. Override it where a
  // parameter, such as "layer", has a narrower range than the reader's own.
  virtual bool Accepts(const SlotContent& /*info*/, const LevelDesign& /*design*/) const { return true; }
  // The session record: a live content writes its element, and the prefab turns that back into parameters.
  virtual void Serialize(XmlWriter::Element /*element*/) const {}
  virtual void Deserialize(XmlElement /*element*/, SlotContent& /*info*/) const {}

  std::string shortName;         // empty on contents that others may overgrow
  std::string destroyingEffect;  // the name of an IEffect template, or empty
  int birthDate = -1;            // it ignores hits until the rule's matchDate has passed this
  Ref<Slot> slot;
  Ref<ContentAnimator> animator;  // either may be missing
  Ref<ContentSound> sound;
  HitReason hitReason = HitReason::Unknown;
  bool destroying = false;  // set when the destroy sequence starts, and never cleared

 protected:
  virtual void OnStartDestroying() {}
  virtual void OnEndDestroying() {}
  virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}

 private:
  int HitLayers(ILayered& layered);
  int Break(int multiplier);
  Routine DestroySequence();
  bool HandToCollector();
  void PlayDestroyingEffect();
};

}  // namespace tilenook
