#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/node.h"

namespace tilenook {

// The upright, orthographic view of the world, centred on its node. Screen points are in pixels from the
// bottom left.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 11.25f / 2;

  // The camera that was enabled last, or a default one at the origin when the scene has none.
  static Camera& Main();

  // The part of the world that the screen shows.
  Rect View() const;
  // How many pixels of the screen a world unit covers.
  float PixelsPerUnit() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Rect WorldToScreen(const Rect& world) const;

  float orthographicSize = kDefaultSize;  // Half the height of the view, in world units.
  float aspect = 0;  // Width over height of the view, stretched to the screen; 0 is the screen's own.
  Color backgroundColor{0.16f, 0.09f, 0.2f, 1};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tilenook
