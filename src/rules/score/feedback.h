#pragma once

#include <string_view>

#include "board/kit/behaviour_assistant.h"

namespace tilenook {

class ClipPlayer;
class Label;

// The few words that pop up over the board after a fine move.
class Feedback final : public BehaviourAssistant<Feedback> {
 public:
  static void Build(Node& parent);
  // Plays the rule's banner of that name, unless it has none or another is showing.
  static void Play(std::string_view name);

 private:
  void OnCreate() override;
  void MakeLettersAhead();

  Ref<ClipPlayer> animation;
  Ref<Label> text;
};

}  // namespace tilenook
