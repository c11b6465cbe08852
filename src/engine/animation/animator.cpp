#include "engine/animation/animator.h"

namespace tilenook {

Animator::Animator(std::vector<Clip> states, std::vector<Transition> transitions)
    : ClipPlayer(std::move(states)), transitions(std::move(transitions)) {
  playOnEnable = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  Play(state);
  SetElapsed(normalizedTime * Length(state));
}

void Animator::SetTrigger(std::string name) { Send({std::move(name), std::nullopt}); }
void Animator::SetInteger(std::string name, int value) { Send({std::move(name), value}); }

void Animator::Send(const Signal& signal) {
  std::erase_if(signals, [&](const Signal& other) { return other.name == signal.name; });
  signals.push_back(signal);
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  for (Signal& signal : signals) signal.isPending |= signal.value.has_value();
}

void Animator::OnUpdate() {
  ClipPlayer::OnUpdate();
  if (!IsActiveAndEnabled()) return;
  // Entering a state may run hooks that send signals, so the list is walked by index.
  for (size_t i = 0; i < signals.size(); ++i) {
    const Signal signal = signals[i];
    if (!std::exchange(signals[i].isPending, false)) continue;
    if (TakeTransition(signal.name, signal.value)) return;
    signals[i].isPending = true;
  }
  if (!IsPlaying()) TakeTransition("", std::nullopt);
}

bool Animator::TakeTransition(const std::string& on, std::optional<int> value) {
  const auto found = std::find_if(transitions.begin(), transitions.end(), [&](const Transition& transition) {
    return transition.on == on && transition.equals == value &&
           (transition.from.empty() || IsInState(transition.from));
  });
  if (found == transitions.end()) return false;
  // Setting a parameter to the value it has must not start its state again.
  if (!value || !IsInState(found->to)) Play(found->to);
  return true;
}

}  // namespace tilenook
