#pragma once

#include "board/kit/behaviour_assistant.h"
#include "engine/core/maths.h"

namespace tilenook {

class Camera;

// Frames the running level's active area in the FieldArea.
class GameCamera final : public BehaviourAssistant<GameCamera> {
 public:
  Camera& GetCamera() const;
  void ShowField();
  void OnScreenResize();
  void SetPosition(float y, float size);
  static float GetTargetSize();

 private:
  void OnCreate() override;
  void Frame(Vec2 centerCell);
  void Place(Vec2 position, float size);
};

}  // namespace tilenook
