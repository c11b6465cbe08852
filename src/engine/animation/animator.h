#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace tilenook {

// A way from one state to another: on a trigger, on an integer parameter's being set to a value, or,
// with neither, when the state's clip has ended.
struct Transition {
  std::string from;  // empty for any state
  std::string to;
  std::string on;  // the name of the trigger or parameter
  std::optional<int> equals;
};

// A state machine whose states are its clips. It enters the first one whenever it is enabled.
class Animator : public ClipPlayer {
 public:
  explicit Animator(std::vector<Clip> states, std::vector<Transition> transitions = {});

  using ClipPlayer::Play;
  // Enters a state part-way through. With `speed` 0 it stays there.
  void Play(std::string_view state, float normalizedTime);
  bool IsInState(std::string_view state) const { return CurrentClip() == state; }

  // Both wait until a transition can use them. A parameter applies again whenever the animator is enabled.
  void SetTrigger(std::string name);
  void SetInteger(std::string name, int value);

 private:
  struct Signal {
    std::string name;
    std::optional<int> value;  // none for a trigger
    bool isPending = true;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void Send(const Signal& signal);
  bool TakeTransition(const std::string& on, std::optional<int> value);

  std::vector<Transition> transitions;
  std::vector<Signal> signals;  // oldest first
};

}  // namespace tilenook
