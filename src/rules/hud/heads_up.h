#pragma once

#include "engine/core/ref.h"

namespace tilenook {

class Animator;
class CanvasGroup;
class GoalPreview;
class Label;
class Node;
class TargetPanel;
class WinScreen;
struct LevelCanvases;

// The parts of a level's display that the rules drive. FieldAssistant holds them.
struct HeadsUp {
  // The two columns keep their distance from the centre, so that a wide screen leaves them by the board.
  static constexpr float kColumnX = 748;
  static constexpr float kTitleY = 500;  // the level's title, over the left column

  void BuildHeadsUp(const LevelCanvases& canvases);

  Ref<Node> fieldPanel;   // all that stands beside the board
  Ref<Node> boosterArea;  // the room that it leaves on the right
  Ref<Label> levelText;
  Ref<Node> helperButton;
  Ref<Node> movesCounter;
  Ref<TargetPanel> uiTargetPanel;
  Ref<CanvasGroup> goalContainer;
  Ref<CanvasGroup> coinContainer;  // takes the goals' place once they are met
  Ref<GoalPreview> goalPreview;
  Ref<Animator> levelCompleteAnimator;
  Ref<WinScreen> winScreen;
};

// Stands a counter of gems over the level's title, on a card that hides the title whole on every screen and
// keeps the counter in sight on a curtain. It is built `rise` higher, to slide down into place.
void CoverLevelTitle(Node& counter, float rise = 0);

}  // namespace tilenook
