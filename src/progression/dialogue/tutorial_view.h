#pragma once

#include <vector>

#include "progression/dialogue/dialogue_data.h"
#include "ui/kit/kit.h"

namespace tilenook {

// The tutorial card: a small portrait over a speech bubble, narrow enough to stand beside the board.
class TutorialView : public Component {
 public:
  void Build();

  void Show(const DialogueDataRow& line);
  void Hide() { GetNode().SetActive(false); }
  // Moves the card to the place nearest its line's own that is on screen and covers none of these world
  // rectangles, or as little of them as it can.
  void KeepClearOf(const std::vector<Rect>& targets);

  Node& NextButton() const { return *nextButton; }

 private:
  Ref<Node> card;
  Ref<Node> bubble;
  Ref<Image> portrait;
  Ref<Label> name;
  Ref<Label> words;
  Ref<Node> nextButton;

  Vec2 wantedPosition;
  // What the card's place was last worked out for; the screen's rectangle comes last.
  std::vector<Rect> placedAround;
};

}  // namespace tilenook
