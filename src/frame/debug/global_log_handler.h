#pragma once

#include "engine/scene/component.h"

namespace tilenook {

// Hands every log line, from whatever thread, to the debug panel on the main thread.
class GlobalLogHandler : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tilenook
