#pragma once

#include "engine/scene/component.h"
#include "frame/build_config.h"

namespace tilenook {

// The build details, kept on Core.
class GameConfig : public Component {
 public:
  explicit GameConfig(BuildConfig details) : localBuildConfig(std::move(details)) {}

  const BuildConfig& GetBuildConfig() const { return localBuildConfig; }

 private:
  BuildConfig localBuildConfig;
};

}  // namespace tilenook
