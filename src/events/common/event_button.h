#pragma once

#include <string>

#include "decor/hub/side_buttons.h"

namespace tilenook {

// A live event's button in one of the hub's columns. It begins hidden, and is refreshed every second whether
// it shows or not. In the free-decor room it stays hidden.
class EventButton : public TaggedButton {
 public:
  template <typename T>
  static T& Create(Node& column, std::string name, std::string_view picture) {
    T& button = TaggedButton::Create<T>(column, std::move(name), picture, [] {});
    button.Connect();
    return button;
  }

  // Shows or hides the node, and fills it in.
  virtual void UpdateView() = 0;
  // After the click sound, and only while the hub takes taps.
  virtual void OnClick() = 0;

 protected:
  void ShowTimeLeft(double seconds);
  // Grey, under a padlock.
  void SetLocked(bool locked);
  // Beside the button: "Unlocks at level 31".
  void ShowLockedTooltip(std::string title, int level) const;

 private:
  void Connect();
  void OnCreate() override;

  Ref<Node> padlock;
};

}  // namespace tilenook
