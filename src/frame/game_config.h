#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "frame/build_config.h"

namespace tilenook {

struct SessionConfig {
  bool enableVisitDecor = true;
  int minDecorToSubmit = 4;
};

// The build details and the session's configuration, kept on Core.
class GameConfig : public Component {
 public:
  explicit GameConfig(BuildConfig details) : localBuildConfig(std::move(details)) {}

  const BuildConfig& GetBuildConfig() const { return localBuildConfig; }
  const SessionConfig& GetSessionConfig() const {
    return remoteSessionConfig ? *remoteSessionConfig : localSessionConfig;
  }

  std::optional<SessionConfig> remoteSessionConfig;  // Overrides the built-in one.

 private:
  BuildConfig localBuildConfig;
  SessionConfig localSessionConfig;
};

}  // namespace tilenook
