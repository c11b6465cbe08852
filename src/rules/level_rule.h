#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/field/content_interfaces.h"
#include "board/kit/i_live_content.h"
#include "content/reaction.h"
#include "engine/core/ordered_map.h"
#include "rules/playing_mode.h"

namespace tilenook {

class ContentSound;

// A banner that a rule shows for a good move.
struct ScoreBonus {
  std::string name;
  int score = 0;
  std::string clip;  // a sound
  std::string text;  // a phrase key
};

// The base of the tap and swap rules. It runs a level as a loop of playing modes. Each mode is a pipeline
// of three steps: this class's, the rule's own, and this class's again. Any of them ends the mode with
// `co_yield PlayingMode::Next`; a pipeline that ends without doing so ends the level.
class LevelRule : public ILiveContent {
 public:
  enum class GenerationType { AllUnkonwn, EvenSlots, OddSlots, EvenFinal };
  using NearColors = OrderedMap<Side, ItemColor>;
  using ColorChoice = std::optional<std::vector<ItemColor>>;  // none leaves the cell as it is

  static constexpr int defaultBonusCoins = 50;
  static constexpr int defaultBonusGem = 2;

  void Initialize() override;
  // Builds the board and plays the level.
  void Run();

  PlayingMode GetMode() const;
  // Waiting, and no move begun: a swap still reads as waiting while its chips glide, and input treats it as
  // under way from its first frame.
  bool WaitsForMove() const { return GetMode() == PlayingMode::Wait && !IsMoveUnderWay(); }
  // Without force the request counts only while the rule waits for a move. With force it drops the
  // running pipeline; routines that the pipeline started run on.
  void SetMode(PlayingMode newMode, bool force = false);
  void Complete() { SetMode(PlayingMode::YouWin); }
  void Fail() { SetMode(PlayingMode::YouLose); }

  // Rearranges the chips until there is a move and no ready match. False when that fails.
  bool Shuffle(bool immediate);
  static std::vector<Ref<INeedToFilled>> GetNeedToFilledChips();
  // What each goal counter shows, followed by "|".
  static std::string GetGoalLeft();
  // Tells the contents that depend on the move count.
  Routine ChangeState();

  // One sample of the pointer, every frame of play. The point is in world space.
  virtual void Control(bool isBegan, bool isPress, bool isOverUI, Vec2 point) = 0;
  virtual bool IsThereAnyMoves() = 0;
  // Whether a match stands on the board without any move.
  virtual bool IsThereAnySolutions() = 0;
  virtual ColorChoice ColorGeneration(const std::vector<ItemColor>& colors, const NearColors& nears,
                                      GenerationType type) = 0;
  virtual void Serialize(XmlWriter::Element /*element*/) const {}
  virtual void Deserialize(XmlElement /*element*/) {}

  // Template data.
  std::string slotRenderer = "SlotRenderer";  // the template of the board's background, or empty
  std::string soundTrack = "None";
  std::string sign;  // the picture and phrase that tell the player how the level is played
  std::vector<ScoreBonus> scoreBonus;

  int matchDate = 0;  // counts resolved matches
  int moveDate = 0;   // counts moves and boosters
  bool targetIsReached = false;
  int bonusCoins = 0;
  int moveLeftBeforeBonus = 0;
  bool isGenerateBomb = false;  // the last tap made a power-up
  std::vector<Ref<INeedToFilled>> needToFilledChipList;
  Ref<ContentSound> sound;
  Ref<CompleteBonus> bonus;

 protected:
  // A move that has begun before it asks for its first mode.
  virtual bool IsMoveUnderWay() const { return false; }
  // The rule's own step.
  virtual Routine SessionModes(PlayingMode current);

 private:
  // level_rule.cpp: from building the board to removing it.
  Routine Session();
  Routine BuildBoard();
  Routine PresentBoard();
  void EnterMode(PlayingMode newMode);
  void ApproachTheEnd();
  // level_rule_modes.cpp: in the last few moves, or once the outcome is known.
  static bool IsEndNear(PlayingMode next);

  // level_rule_modes.cpp: the steps.
  Routine SessionPipeline(PlayingMode current);
  Routine PreSessionModes(PlayingMode current);
  Routine PostSessionModes(PlayingMode current);
  void PrepareForMove();
  void PrepareForMatching();
  Routine WaitForMove();
  Routine WaitForMatches();
  Routine RunNextReaction();
  Routine CheckForMoves();
  Routine CheckTargets();

  // level_rule_end.cpp: winning and losing.
  Routine CelebrateGoals();
  Routine RunBonus();
  Routine Win();
  Routine WinNormalLevel();
  void PayNormalWin();
  static Routine Lose();

  PlayingMode mode = PlayingMode::NA;
  Routine currentSessionPipeline;
  int startMatchingDate = 0;

  std::vector<std::unique_ptr<Reaction>>
      reactions;                    // from the first wait on, only those that the level needs
  std::vector<Reaction*> reactors;  // those still to run in this move
  bool hasInit = false;
  bool hasDrop = false;  // the gravity pass after this move's reactions has been asked for
  bool endDrawsNear = false;
  int lastReactionMove = -1;
  int eachMoveReaction = -1;  // the moves that are left once the awaited move is spent
};

}  // namespace tilenook
