#pragma once

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "support/frames.h"

// The player's finger, at world points. Each event takes one frame.
namespace tilenook {

inline void SendPointer(InputEvent::Type type, Vec2 world) {
  Input::Push({.type = type, .position = Camera::Main().WorldToScreen(world)});
  RunFrames();
}

inline void PressAt(Vec2 world) { SendPointer(InputEvent::Type::PointerDown, world); }
inline void MovePointerTo(Vec2 world) { SendPointer(InputEvent::Type::PointerMove, world); }
inline void ReleaseAt(Vec2 world) { SendPointer(InputEvent::Type::PointerUp, world); }

inline void TapAt(Vec2 world) {
  PressAt(world);
  ReleaseAt(world);
}

// Leaves the finger down.
inline void DragBetween(Vec2 from, Vec2 to, int frames = 10) {
  PressAt(from);
  for (int i = 1; i <= frames; ++i) {
    MovePointerTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
}

}  // namespace tilenook
