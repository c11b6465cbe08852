#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// The tutorials' skip button, and the question that it opens. The dialogue player hears the buttons.
class SkipPrompt : public Component {
 public:
  void Build();

  void ShowButton(bool shown) { skipButton->SetActive(shown); }
  void SlideButtonIn();
  void SlideButtonOut();

  bool IsOpen() const { return skipContainer->IsActive(); }
  void Open();
  void Close(Action onClosed = {});

 private:
  Ref<Node> skipButton;
  Ref<Node> skipContainer;
  Ref<Node> skipWindow;
};

}  // namespace tilenook
