#pragma once

#include <vector>

#include "board/field/content_interfaces.h"
#include "board/kit/i_live_content.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace tilenook {

class ContentSound;
class SessionInfo;
class TargetCounter;

enum class PreviewType { Target, Complete, Current };
enum class DeepLevelDirection { Down, Up };

// Something that the player must achieve. The level is won once all of its goals are complete.
class ILevelGoal : public ILiveContent {
 public:
  using Counters = std::vector<Ref<TargetCounter>>;

  // Runs twice: when the goal is emitted, and again when all of the level's goals exist.
  void Initialize() override;
  // Between the two. The session is not yet SessionInfo::current, and the board is not yet built.
  virtual void SetInfo(const LevelGoalInfo& /*info*/, SessionInfo& /*session*/) {}

  virtual bool IsComplete() const = 0;
  virtual bool IsFailed() const { return false; }
  virtual int GetCurrentTargetLeft() const = 0;
  // What clearing a cell is worth to this goal.
  virtual int GetAssess(const Slot& slot) const = 0;

  // Both make new counters. The second is asked of a prefab, or for `Current` of a live goal.
  virtual Counters GetCurrentCounters(SessionInfo& session) = 0;
  virtual Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                                      PreviewType type) = 0;
  virtual void ShowValue(TargetCounter& shown) = 0;
  void SubsribeToUpdate(TargetCounter& shown);
  void ForceUpdateCounters() { Control(); }

  // The session record, as for ISlotContent.
  virtual void Serialize(XmlWriter::Element /*element*/) const {}
  virtual void Deserialize(XmlElement /*element*/, LevelGoalInfo& /*info*/) const {}

  // Template names.
  std::string counter;
  std::string collectionEffect;  // flies each item to its counter; empty for none

  Counters counters;
  Ref<ContentSound> sound;

 protected:
  // An event on which the counters are to be brought up to date, if there is one.
  virtual Event<>* GetControlEvent() const { return nullptr; }
  void Control();

  static constexpr int kTargetWorth = 10;  // for GetAssess
  // 0 for none, and for a content that cannot be destroyed.
  static int RewardOf(const ISlotContent* content);

  TargetCounter& MakeCounter();
  // Makes a counter show the goal as the type asks: `amount` is the whole of it.
  TargetCounter& ShowPreview(TargetCounter& shown, PreviewType type, int amount);
};

// The goal that generators ask how many more of a content the level needs.
struct ICollectionGoal : ContentTrait {
  virtual const ISlotContent& Target() const = 0;  // a prefab
};

// A goal with an amount for each of the level's first "count" colours.
struct IColorGoal : ContentTrait {
  int GetColorVariant() const { return static_cast<int>(colorTarget.size()); }
  OrderedMap<ItemColor, int> colorTarget;  // still to collect, by colour in play
};

// A goal that is not done until the counters of certain others are.
struct IDependable : ContentTrait {
  void FindDependency(const ILevelGoal::Counters& all);
  bool IsConditionComplete() const;

  std::vector<std::string> dependencyNames;  // see TargetCounter::Kind
  ILevelGoal::Counters dependency;           // those that the level has
};

// A goal that steers the window of a tall level.
struct IDeepLevelGoal : ContentTrait {
  virtual DeepLevelDirection GetDirection() const = 0;
  virtual int ChangeDeepIndex() const = 0;  // rows to move by
};

}  // namespace tilenook
