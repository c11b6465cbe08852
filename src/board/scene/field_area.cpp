/*
 * Has the camera frame the board again when the area is enabled.
 */
#include "board/scene/field_area.h"

#include "board/scene/game_camera.h"

namespace tilenook {

void FieldArea::OnEnable() {
  if (GameCamera::main) GameCamera::main->OnScreenResize();
}

}  // namespace tilenook
