#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "ui/kit/buttons.h"

// The round buttons in the hub's side columns. They show what they are told, and know nothing of their
// features.
namespace tilenook {

inline const Vec2 kHubButtonSize{156, 156};

// A picture button with a tag at its foot, which holds a count or a time, or calls for a tap.
class TaggedButton : public Component {
 public:
  // Without an action, the hub hears the button by its name.
  template <typename T = TaggedButton>
  static T& Create(Node& column, std::string name, std::string_view picture, Action action = {}) {
    T& button = AddButton(column, std::move(name), picture, std::move(action)).template Add<T>();
    button.AddTag();
    return button;
  }

  void ShowTag(std::string text, bool callsForTap);

  Ref<Node> icon;
  Ref<Label> label;

 private:
  static Node& AddButton(Node& column, std::string name, std::string_view picture, Action action);
  void AddTag();

  Ref<Image> tag;
};

class StarBoxButton : public TaggedButton {
 public:
  void ShowProgress(int stars, int target);
  void ShowFull();
  // When a star lands in it.
  void Bump();
  void StopIcon();
};

class WheelButton : public TaggedButton {
 public:
  // Call it every second. The wheel turns when no time is left, and is grey until then.
  void ShowCooldown(double secondsLeft);
  // From upright, if it turns.
  void RestartTurning() const;

 private:
  Tween turning;
};

struct TaskBadges {
  bool available = false;
  bool anyTaskCompleted = false;
  bool anyRewardCanClaim = false;
};

class TaskButton : public Component {
 public:
  static TaskButton& Create(Node& column);
  void Show(const TaskBadges& badges);

 private:
  Ref<Node> taskIconRT;
  Ref<Node> taskNotifRT;
  Ref<Node> taskRewardNotifRT;
};

// Rocks a node to and fro for attention, or sets it straight.
void SetRocking(Node& node, bool rocking);
void SetPulsing(Node& node, bool pulsing);
// Greys a button under its padlock, or gives it its colours back.
void ShowPadlock(Node& button, Node& padlock, bool locked);

}  // namespace tilenook
