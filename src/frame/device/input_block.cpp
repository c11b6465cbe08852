/*
 * Blocks taps in two ways: it narrows the pointer's event mask to one layer, and turns off
 * receivesTaps on the canvases it finds, remembering them in a list for later. Open exempts an
 * object a frame later, through a canvas for interface nodes and a change of layer for others, and
 * records what to undo. Close and CloseAll play that record back, and silence a canvas again if
 * the block still stands.
 */
#include "frame/device/input_block.h"

#include <array>

#include "engine/core/lists.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"

namespace tilenook {
namespace {

constexpr std::array<std::string_view, 3> kDialogueCanvases = {"Dialogue Click BG", "Black BG",
                                                               "Dialogue Skip Overlay"};

}  // namespace

void InputBlock::SetBlocked(bool value) {
  blocked = value;
  Pointer::SetEventMask(blocked ? Layers::MaskOf(kUnblockableLayer) : Layers::kAll);
  if (blocked) {
    for (Canvas* canvas : Scene::FindComponents<Canvas>()) Silence(*canvas);
    return;
  }
  // By the list, so that a canvas that was hidden meanwhile does not come back deaf.
  for (const Ref<Canvas>& canvas : std::exchange(silenced, {})) {
    if (canvas) canvas->receivesTaps = true;
  }
}

void InputBlock::Open(Node& object) { StartRoutine(OpenNextFrame(object)); }

void InputBlock::Close(Node& object) {
  const auto found = std::find_if(openings.begin(), openings.end(),
                                  [&](const Opening& opening) { return opening.object == &object; });
  if (found == openings.end()) return;
  // Taken out of the list before Undo, because Silence passes over a canvas whose node still
  // counts as open.
  const Opening opening = std::move(*found);
  openings.erase(found);
  Undo(opening);
}

void InputBlock::CloseAll() {
  // Openings still waiting for their frame are stopped first, or they would open after everything
  // was closed.
  StopAllRoutines();
  for (const Opening& opening : std::exchange(openings, {})) Undo(opening);
}

Routine InputBlock::OpenNextFrame(Ref<Node> object) {
  co_await NextFrame();
  // The object may be gone after the wait, or open through an earlier call. Opening it twice would
  // record the unblockable layer as the one to go back to.
  if (!object || IsOpen(*object)) co_return;
  if (object->FindRect()) {
    const bool addsCanvas = !object->Get<Canvas>();
    Canvas& canvas = object->GetOrAdd<Canvas>();
    canvas.receivesTaps = true;
    openings.push_back({object, canvas, addsCanvas});
  } else {
    // The whole tree goes back when it closes: a part left behind would be tappable through every later
    // block.
    Opening& opening = openings.emplace_back(Opening{.object = object});
    object->Visit(
        [&](Node& node) {
          opening.layers.emplace_back(node, std::exchange(node.layer, Layers::FromName(kUnblockableLayer)));
        },
        Search::All);
  }
}

bool InputBlock::IsOpen(const Node& object) const {
  return std::any_of(openings.begin(), openings.end(),
                     [&](const Opening& opening) { return opening.object == &object; });
}

void InputBlock::Silence(Canvas& canvas) {
  // A canvas that already takes no taps stays off the list, so that lifting the block does not
  // turn it on.
  if (!canvas.receivesTaps || Contains(kDialogueCanvases, canvas.Name()) || IsOpen(canvas.GetNode())) return;
  canvas.receivesTaps = false;
  silenced.emplace_back(canvas);
}

void InputBlock::Undo(const Opening& opening) {
  if (!opening.object) return;
  // Empty for an object opened by its layers, and also when the canvas has been destroyed since;
  // then there are no layers and the loop does nothing.
  if (!opening.canvas) {
    for (const auto& [node, layer] : opening.layers) {
      if (node) node->layer = layer;
    }
  } else if (opening.addedCanvas) {
    opening.canvas->RemoveNow();
  } else if (blocked) {
    Silence(*opening.canvas);
  }
}

}  // namespace tilenook
