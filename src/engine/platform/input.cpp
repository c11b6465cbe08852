/*
 * Turns a queue of events into input that stays put for one frame. Push only queues; BeginFrame
 * clears the last frame's input and applies events in order until one has to wait, which holds
 * back all those behind it too. The pointer's position and whether it is held carry over from
 * frame to frame.
 */
#include "engine/platform/input.h"

#include <deque>
#include <optional>

namespace tilenook {
namespace {

struct FrameInput {
  bool down = false;
  bool up = false;
  float wheel = 0;
  std::optional<Key> key;
  std::string text;
};

std::deque<InputEvent> waiting;
FrameInput frame;
Vec2 position;
bool held = false;

void Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerMove: position = event.position; break;
    case InputEvent::Type::PointerDown:
      position = event.position;
      // A second press without a release between them is not a new press, and a release counts
      // only after a press.
      frame.down = !held;
      held = true;
      break;
    case InputEvent::Type::PointerUp:
      position = event.position;
      frame.up = held;
      held = false;
      break;
    case InputEvent::Type::Wheel: frame.wheel += event.wheel; break;
    case InputEvent::Type::Key: frame.key = event.key; break;
    case InputEvent::Type::Text: frame.text += event.text; break;
  }
}

// The game polls, so whatever would hide an earlier event of this frame from it waits for the next.
bool MustWait(const InputEvent& event, bool dragged) {
  // A press, release or key closes the frame, so a quick tap shows its press in one frame and its
  // release in the next.
  if (frame.down || frame.up || frame.key) return true;
  if (event.type == InputEvent::Type::Key) return !frame.text.empty();
  // A release after a move waits, so that the game sees the pointer held at its new position for a
  // frame.
  return event.type == InputEvent::Type::PointerUp && dragged;
}

}  // namespace

bool Input::PointerDown() { return frame.down; }
bool Input::PointerHeld() { return held; }
bool Input::PointerUp() { return frame.up; }
Vec2 Input::PointerPosition() { return position; }
float Input::Wheel() { return frame.wheel; }
bool Input::KeyDown(Key key) { return frame.key == key; }
const std::string& Input::TypedText() { return frame.text; }

bool Input::ConsumeBack() {
  if (frame.key != Key::Back) return false;
  // Clears the key for KeyDown as well, so later callers in this frame see no back key.
  frame.key.reset();
  return true;
}

void Input::Push(InputEvent event) { waiting.push_back(std::move(event)); }
bool Input::HasWaitingEvents() { return !waiting.empty(); }

void Input::BeginFrame() {
  frame = {};
  const Vec2 start = position;
  for (; !waiting.empty() && !MustWait(waiting.front(), position != start); waiting.pop_front()) {
    Apply(waiting.front());
  }
}

}  // namespace tilenook
