#pragma once

#include <array>
#include <string>

#include "progression/dialogue/dialogue_line.h"
#include "ui/kit/kit.h"

namespace tilenook {

// Two characters facing each other across a speech bubble. Whoever is silent stands in shadow.
class ConversationView : public Component {
 public:
  void Build();

  // The previous speaker is that of the line before, whatever its kind.
  void Show(const DialogueDataRow& line, std::string_view previousSpeaker);
  void Hide();
  // The characters and the bubble leave the screen.
  void SlideAway();
  // Frees both sides for the next dialogue.
  void Reset();

 private:
  struct Side {
    std::string characterId{DialogueLine::kNobody};
    bool hasEntered = false;
    Ref<Image> portrait;
    Ref<Label> name;
    Ref<Node> tail;
  };

  void BuildSide(Side& side, const std::string& name, float direction);
  Side& SideFor(std::string_view speaker, std::string_view previousSpeaker);
  static void Enter(Side& side, bool flipped);

  std::array<Side, 2> sides;  // left, right
  Ref<Node> bubble;
  Ref<Label> words;
  Ref<Label> tapToContinueText;
};

}  // namespace tilenook
