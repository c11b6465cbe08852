#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/kit/i_live_content.h"
#include "board/level/level_design.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "rules/playing_mode.h"

namespace tilenook {

class IBooster;
class IReactionProvider;

enum class StarType { None, First, Second, Third };

// The state of the level being played.
class SessionInfo final : public Object {
 public:
  using ColorMask = OrderedMap<ItemColor, ItemColor>;

  struct Settings {
    bool mBoostersEnable = true;
    bool sBoostersEnable = true;
    bool allowsToSave = true;
    bool showHints = true;
  };

  static constexpr const char* sessionSaveKey = "lastSession";

  // None before the first level. It stays after its level has ended, until the next one starts.
  static inline Ref<SessionInfo> current;
  static void MakeCurrent(std::unique_ptr<SessionInfo> session);
  // These may be asked without a level: the answers are then false, NA and false.
  static bool IsPlaying() { return current && current->isPlaying; }
  static PlayingMode Mode();
  static bool WaitsForMove();

  // The colours that this scene's play of a level gives to the description's first, second ... colour.
  static std::vector<ItemColor> ColorOrder(const LevelDesign& level);

  // Copies the description, fills its open colours, and emits the rule and the goals.
  explicit SessionInfo(const LevelDesign& levelDesign);

  int Level() const { return design.number; }

  int GetMovesCount() const { return design.movesCount; }
  bool OutOfLimit() const { return design.movesCount <= 0; }
  // Spends a move. False when none is left.
  bool BurnMove();
  void AddMoves(int count);
  void AddMove() { ++design.movesCount; }

  int GetScore() const { return score; }
  void AddScorePoint(int count);
  int GetStarCount() const;
  StarType GetStar() const { return static_cast<StarType>(GetStarCount()); }
  void ReachTheThiedStar() { score = design.thirdStarScore; }

  // Whether every goal is complete. Once true it stays true.
  bool IsCompleteTarget();
  // Whether the first goal of class T is complete; true without one.
  template <typename T>
  bool IsCompleteTarget() const {
    return IsCompleteGoal(FindGoal(&IsOfKind<T>));
  }
  template <typename T>
  bool IsLevelGoal() const {
    return FindGoal([](const ILiveContent& goal) { return typeid(goal) == typeid(T); }) != nullptr;
  }
  // Both ask the first ICollectionGoal whose target is a T.
  template <typename T>
  int ChipCompleteTargetLeft() const {
    return TargetLeft(FindCollectionGoal(&IsOfKind<T>));
  }
  template <typename T>
  bool IsChipCompleteTarget() const {
    return IsCompleteGoal(FindCollectionGoal(&IsOfKind<T>));
  }
  int GetColorTargetVariant() const;

  // Moves the window of a tall level to where its goal wants it. True when it did.
  bool DeepIndexUpdate(bool force);

  // The level and how the profile has fared in it, as lines for a diagnostic report.
  std::vector<std::string> SessionEventKeys() const;

  // The session record: a snapshot of the level in the preferences.
  std::string ToXml() const;
  void Save(bool force = false) const;
  static void RemoveSavedSession();
  // Both give null when there is no sound record.
  static std::unique_ptr<SessionInfo> FromXml(std::string_view raw);
  static std::unique_ptr<SessionInfo> Load();

  LevelDesign design;
  Ref<LevelRule> rule;
  std::vector<Ref<ILevelGoal>> goals;
  std::vector<std::shared_ptr<IReactionProvider>> reactions;
  area activeArea;
  int deepIndex = 0;  // the lowest row in play
  Settings settings;
  bool isPlaying = false;

  ColorMask colorMask;                       // from description colours to the colours in play
  OrderedMap<ItemColor, float> colorWeight;  // by description colour, in the order of the mask
  OrderedMap<ItemColor, int> colorTarget;    // by colour in play

  Ref<IBooster> mBooster;  // chosen by the player and waiting to run
  bool boosterSelected = false;
  bool bonusSkipped = false;
  int swapEvent = 0;
  int playOnCount = 0;
  int totalWatchAdsForMovesInThisLevel = 0;
  Event<int> onUpdateTournamentProgress;  // the moves left

 private:
  using Test = bool (*)(const ILiveContent&);

  template <typename T>
  static bool IsOfKind(const ILiveContent& content) {
    return content.Is<T>();
  }

  SessionInfo() = default;
  static std::unique_ptr<SessionInfo> Restore(XmlElement record);

  ILevelGoal* FindGoal(Test test) const;
  ILevelGoal* FindCollectionGoal(Test targetTest) const;
  bool IsCompleteGoal(const ILevelGoal* goal) const;
  int TargetLeft(const ILevelGoal* goal) const;

  void SetMask();
  void Bake(bool colorGeneration);
  void EmitGoals();
  void PlaceDeepWindow();
  void HelpColor();

  int score = 0;
  int starCount = 0;
  bool completeTarget = false;
};

}  // namespace tilenook
