#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// The base of a component of which there is one: made on first use, on a node of its own that outlives
// scenes.
template <typename T>
class Singleton : public Component {
 public:
  // Throws once the application has quit and destroyed it; destroy hooks check Core::isQuitting first.
  static T& Instance() {
    if (!wasMade) {
      wasMade = true;
      Node::Create("(singleton)", [](Node& node) { instance = node.Add<T>(); }).KeepAcrossScenes();
    }
    return *instance;
  }

 private:
  static inline Ref<T> instance;
  static inline bool wasMade = false;
};

}  // namespace tilenook
