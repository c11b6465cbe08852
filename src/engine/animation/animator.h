#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace tilenook {

// A way from one state to another: on a trigger, or, without one, when the state's clip has ended.
struct Transition {
  std::string from;  // empty for any state
  std::string to;
  std::string on;  // the name of the trigger
};

// A state machine whose states are its clips. It enters the first one whenever it is enabled.
class Animator : public ClipPlayer {
 public:
  explicit Animator(std::vector<Clip> states, std::vector<Transition> transitions = {});

  using ClipPlayer::Play;
  // Enters a state part-way through. With `speed` 0 it stays there.
  void Play(std::string_view state, float normalizedTime);
  bool IsInState(std::string_view state) const { return CurrentClip() == state; }

  // Waits until a transition can use it.
  void SetTrigger(std::string name);

 private:
  struct Signal {
    std::string name;
    bool isPending = true;
  };

  void OnUpdate() override;
  bool TakeTransition(const std::string& on);

  std::vector<Transition> transitions;
  std::vector<Signal> signals;  // oldest first
};

}  // namespace tilenook
