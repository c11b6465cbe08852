/*
 * Runs a state machine on top of ClipPlayer. After the clip's own update, pending signals are
 * offered to the transitions, oldest first, and a transition without a trigger gets its turn only
 * when nothing plays.
 */
#include "engine/animation/animator.h"

namespace tilenook {

Animator::Animator(std::vector<Clip> states, std::vector<Transition> transitions)
    : ClipPlayer(std::move(states)), transitions(std::move(transitions)) {
  playOnEnable = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  // Must come first, as starting a clip sets its elapsed time back to 0.
  Play(state);
  SetElapsed(normalizedTime * Length(state));
}

void Animator::SetTrigger(std::string name) {
  std::erase_if(signals, [&](const Signal& other) { return other.name == name; });
  signals.push_back({std::move(name)});
}

void Animator::OnUpdate() {
  ClipPlayer::OnUpdate();
  if (!IsActiveAndEnabled()) return;
  // Entering a state may run hooks that send signals, so the list is walked by index.
  for (size_t i = 0; i < signals.size(); ++i) {
    const Signal signal = signals[i];
    // Marked as used first, since a transition's hooks may change the list. The mark is undone
    // only where none matched, so no hook ran and the index still fits.
    if (!std::exchange(signals[i].isPending, false)) continue;
    if (TakeTransition(signal.name)) return;
    signals[i].isPending = true;
  }
  if (!IsPlaying()) TakeTransition("");
}

bool Animator::TakeTransition(const std::string& on) {
  const auto found = std::find_if(transitions.begin(), transitions.end(), [&](const Transition& transition) {
    return transition.on == on && (transition.from.empty() || IsInState(transition.from));
  });
  if (found == transitions.end()) return false;
  Play(found->to);
  return true;
}

}  // namespace tilenook
