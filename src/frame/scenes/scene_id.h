#pragma once

namespace tilenook {

// The value is the scene's index in the engine.
enum class SceneID { Match3Scene, InitScene, TitleScene, DecorScene, TestingScene };

}  // namespace tilenook
