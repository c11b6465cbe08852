#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

// A button that lives in the event panel.
class EventPanelButton : public Component {
 public:
  // Called before the panel slides in.
  virtual void UpdateView() {}
};

// The strip of event buttons that slides in at the right edge, beside the pre-level window and the win
// screen. A new slide cancels the one that is running, with its completion.
class EventPanel : public Component {
 public:
  // Made on first use, under the overlay canvas.
  static EventPanel& Instance();
  // When a level is left. The next use makes a new one.
  static void DestroyInstance();
  static void Build(Node& root);

  // Adds a slot below the others, and gives its empty "Container/Button".
  Node& AddSlot(std::string name);

  void TweenInItem(Action onComplete = {});
  void TweenOutItem(Action onComplete = {});

  bool tweenedOut = true;  // changes when a slide ends

  Action OnTweenIn;
  Action OnTweenInComplete;
  Action OnTweenOut;
  Action OnTweenOutComplete;

 private:
  void BeginSlide(Routine routine);
  Routine SlideIn(Action onComplete);
  Routine SlideOut(Action onComplete);

  static inline Ref<EventPanel> instance;
  std::vector<Ref<Node>> buttonList;
  RoutineHandle slide;
};

}  // namespace tilenook
