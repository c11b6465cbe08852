#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "events/quests/quest_rewards.h"
#include "ui/kit/buttons.h"

namespace tilenook {

// What the Monday bar and the Wednesday jar share. A view fills its parent, which is a window or one of the
// board's canvases, and keeps to the right edge.
class QuestView : public Component, public ButtonHandler {
 public:
  explicit QuestView(QuestType quest) : quest(quest) {}

  // Slides a quest's view into a window.
  static QuestView& ShowIn(Node& window, QuestType quest, bool animateScroll, bool showTitle = true);

  // Slides out, and closes the window that it is in, if any. A second call does nothing.
  void CloseThis(Action onComplete = {});

 protected:
  void OnCreate() override;

  // The quest's name on a ribbon, with the help button "tooltip".
  void AddTitle(Node& parent, Vec2 at) const;
  // As wide as its CountdownText needs, in the longest language.
  void AddCountdown(Node& parent, Vec2 at, float width);
  // Says from which level the quest counts; nothing once it does.
  void AddRequirement(Node& parent, Vec2 at) const;

  virtual std::string CountdownText(const std::string& timeLeft) const { return timeLeft; }
  virtual Tween TweenOut() = 0;

  const QuestType quest;

 private:
  void UpdateCountdown();

  Ref<Label> cooldownText;
  bool isClosing = false;
};

}  // namespace tilenook
