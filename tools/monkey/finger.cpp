/*
 * Turns choices made by lot into touches. The Find methods shuffle the candidates and return the
 * first that can be touched now, as a name for the log and a pixel. Tap and Drag log that target
 * and pass it to the driver, while Move goes through the bot's rated moves and ends in one of
 * these two.
 */
#include "monkey/finger.h"

#include <fmt/format.h>

#include <array>

#include "board/field/slot.h"
#include "board/scene/control_assistant.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "bot/move_rating.h"
#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/pointer.h"
#include "frame/core.h"
#include "ui/windows/window_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// On a screen 360 pixels high this is 36 pixels.
constexpr float kSwipeLength = 0.1f;  // of the screen's height
constexpr float kBestMoveChance = 0.8f;

// Keeps a touch at least one pixel inside the screen: at a width of 640, x stays within 1 and 639.
Vec2 OnScreen(Vec2 pixel) { return glm::clamp(pixel, Vec2(1), Screen::Size() - 1.0f); }

Target TargetOf(const Slot& slot) {
  return {"cell " + slot.position.ToString(), Driver::PixelOf(slot.GetNode().Position())};
}

bool IsInReach(const Slot& slot, const HitTest& test) {
  const Vec2 point = slot.GetNode().Position();
  // A slot has to be found at this point, and no graphic may lie over it.
  return ControlAssistant::SlotAt(point) && !test.GraphicAt(point);
}

}  // namespace

std::optional<Target> Finger::FindControl(const Filter& filter) {
  std::vector<Node*> nodes;
  Scene::Top().Visit([&](Node& node) {
    if (node.Get<PointerHandler>() && filter(node)) nodes.push_back(&node);
  });
  // After the shuffle the first hit is a fair draw among the tappable ones, and the search can
  // stop there.
  random.Shuffle(nodes);
  for (Node* node : nodes) {
    if (const auto point = Pointer::TapPoint(*node)) return Target{node->Path(), Driver::PixelOf(*point)};
  }
  return std::nullopt;
}

std::optional<Target> Finger::FindCell() {
  if (!SessionInfo::IsPlaying()) return std::nullopt;
  // A copy, since shuffling must not reorder the board's own list.
  std::vector<Ref<Slot>> slots = Slot::allActive;
  random.Shuffle(slots);
  const HitTest test;
  for (const Ref<Slot>& slot : slots) {
    if (slot && IsInReach(*slot, test)) return TargetOf(*slot);
  }
  return std::nullopt;
}

Target Finger::Anywhere() { return {"anywhere", Screen::Size() * Vec2{random.Value(), random.Value()}}; }

void Finger::Tap(const Target& target) {
  Log::Info(fmt::format("> tap {:.0f} {:.0f}: {}", target.pixel.x, target.pixel.y, target.path));
  driver.Tap(OnScreen(target.pixel));
}

void Finger::Drag(const Target& from, Vec2 to) {
  Log::Info(fmt::format("> drag {:.0f} {:.0f} {:.0f} {:.0f}: {}", from.pixel.x, from.pixel.y, to.x, to.y,
                        from.path));
  // Only the start is clamped, so a swipe from a cell near the edge may end outside the screen.
  driver.Drag(OnScreen(from.pixel), to);
}

void Finger::Swipe(const Target& from) {
  const std::array<Vec2, 4> directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  Drag(from, from.pixel + random.Pick(directions) * kSwipeLength * Screen::Size().y);
}

bool Finger::Move() {
  if (!SessionInfo::IsPlaying() || SessionInfo::Mode() != PlayingMode::Wait) return false;
  std::vector<BotMove> moves = RateMoves();
  const HitTest test;
  // Only the cell where the finger goes down is tested, not the one a swipe leads to.
  std::erase_if(moves, [&](const BotMove& move) { return !IsInReach(*Slot::HasSlot(move.cell), test); });
  if (moves.empty()) return false;

  // The remaining fifth picks among all moves, the best one included.
  const BotMove move =
      random.Value() < kBestMoveChance ? std::ranges::max(moves, {}, &BotMove::worth) : random.Pick(moves);
  const Target from = TargetOf(*Slot::HasSlot(move.cell));
  if (move.swipeTo) {
    Drag(from, TargetOf(*Slot::HasSlot(*move.swipeTo)).pixel);
  } else {
    Tap(from);
  }
  return true;
}

void Finger::Do(const std::string& command) {
  Log::Info("> " + command);
  driver.Do(command);
}

std::string TopWindow() {
  // The core is asked first, so that Windows() is not called before it is set up.
  return Core::alreadyInit && Windows().activeController ? Windows().activeController->path : "";
}

}  // namespace tilenook
