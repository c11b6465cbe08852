#pragma once

#include "engine/scene/component.h"

namespace tilenook {

// The base of the components that a scene has one of. `T::main` is the one constructed last.
template <typename T>
class BehaviourAssistant : public Component {
 public:
  static inline Ref<T> main;

 protected:
  void OnAttach() final { main = static_cast<T*>(this); }
};

}  // namespace tilenook
