#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class Canvas;

// Keeps taps from everything but the dialogue's own canvases and the objects opened through it. Used through
// Core.
class InputBlock : public Component {
 public:
  static constexpr std::string_view kUnblockableLayer = "Unblockable";

  bool IsBlocked() const { return blocked; }
  // Acts on the canvases that are active now, so set it again for a new scene.
  void SetBlocked(bool value);

  // Waits a frame, so that an object made in this one is complete.
  void Open(Node& object);
  void Close(Node& object);
  void CloseAll();

 private:
  struct Opening {
    Ref<Node> object;
    Ref<Canvas> canvas;  // None for an object that is not part of the interface.
    bool addedCanvas = false;
    std::vector<std::pair<Ref<Node>, int>> layers;  // What the nodes of any other object were on before.
  };

  Routine OpenNextFrame(Ref<Node> object);
  bool IsOpen(const Node& object) const;
  void Silence(Canvas& canvas);
  void Undo(const Opening& opening);

  bool blocked = false;
  std::vector<Ref<Canvas>> silenced;
  std::vector<Opening> openings;
};

}  // namespace tilenook
