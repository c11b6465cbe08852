/*
 * Sets the camera's position and orthographic size so that the active area lands on the FieldArea
 * rectangle. GetTargetSize picks the size, Frame derives the position from it, and Place applies
 * both. FieldArea::main and a current session must exist before a size is computed.
 */
#include "board/scene/game_camera.h"

#include "board/scene/field_area.h"
#include "board/scene/ui_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/canvas.h"

namespace tilenook {
namespace {

constexpr float kFit = 0.4f;
// In interface units. A small board would otherwise be blown up to fill the screen.
constexpr float kLargestCell = 140;

RectTransform& AreaRect() { return FieldArea::main->GetNode().GetRect(); }
Vec2 InterfaceSize() { return FieldArea::main->GetNode().Parent()->GetRect().Size(); }
Vec2 ToVec2(int2 cells) { return {cells.x, cells.y}; }

}  // namespace

void GameCamera::OnCreate() {
  UIAssistant::onScreenResize.Subscribe(*this, [this] { OnScreenResize(); });
}

Camera& GameCamera::GetCamera() const { return GetNode().Require<Camera>(); }

// The result is half the view's height. A factor of 0.5 would fit the board exactly; 0.4 makes it
// 0.5 / 0.4 = 1.25 times the area along the tighter axis. The last term caps the cell: an
// interface 1400 high must show at least ten cells, so the size is at least five cells.
float GameCamera::GetTargetSize() {
  const float cell = Project::main->slot_offset;
  const Vec2 needed =
      cell * ToVec2(SessionInfo::current->activeArea.size) * InterfaceSize() / AreaRect().Size() * kFit;
  return std::max({needed.x / Screen::Aspect(), needed.y, cell * InterfaceSize().y / kLargestCell / 2});
}

void GameCamera::ShowField() {
  const area& shown = SessionInfo::current->activeArea;
  Frame(ToVec2(shown.size) * 0.5f + ToVec2(shown.position));
}

void GameCamera::OnScreenResize() {
  // The scene wakes before its level exists.
  if (FieldArea::main && SessionInfo::current && SessionInfo::current->rule) {
    Frame(ToVec2(SessionInfo::current->activeArea.size) * 0.5f);
  }
}

void GameCamera::SetPosition(float y, float size) {
  const int middleColumn = SessionInfo::current->activeArea.Width() / 2;
  Place({middleColumn, y}, size);
}

// Moves the camera opposite to the area's offset: at size 5, an area moved up by a tenth of the
// interface's height gives a vertical shift of -2 * 5 * 0.1 = -1.
void GameCamera::Frame(Vec2 centerCell) {
  const float size = GetTargetSize();
  const Vec2 shift = -2 * size * AreaRect().AnchoredPosition() / InterfaceSize() * Vec2(Screen::Aspect(), 1);
  Place(centerCell * Project::main->slot_offset + shift, size);
}

void GameCamera::Place(Vec2 position, float size) {
  GetNode().SetPosition(position);
  GetCamera().orthographicSize = size;
  ScreenCanvas::PinAll();
}

}  // namespace tilenook
