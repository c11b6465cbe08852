#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace tilenook {

// The console: a row of buttons on the debug panel, to which other code adds actions by name.
class DebugPanel : public Component {
 public:
  // The action lasts as long as its owner. Without a console nothing happens.
  static void AddDelegate(const std::string& name, const Object& owner, Action action);

 private:
  void OnAttach() override { main = this; }

  static inline Ref<DebugPanel> main;
  OrderedMap<std::string, Event<>> buttons;
};

}  // namespace tilenook
