#pragma once

#include "progression/dialogue/dialogue_data.h"
#include "ui/kit/kit.h"

namespace tilenook {

// A phone over the blurred game, on which messages pile up until the dialogue ends.
class ChatView : public Component {
 public:
  void Build();

  void Show(const DialogueDataRow& line);
  void Hide();
  // The phone turns away.
  void SlideAway();
  // Wipes the messages.
  void Reset();

 private:
  void AddMessage(const DialogueDataRow& line);
  void ScrollToNewest();

  Ref<Node> phone;
  Ref<Node> chatContainer;
  Ref<Label> tapToContinueText;
  float messagesHeight = 0;
};

}  // namespace tilenook
