/*
 * Two driver commands report the screen: one as a list of objects in the JSON answer, the other as
 * a PNG written to a path. The list takes two passes, first over the visible drawables to note
 * their nodes and texts, then over the scene's nodes, keeping those that were noted or that take
 * taps.
 */
#include <stdexcept>
#include <unordered_map>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/text/text.h"
#include "engine/widgets/pointer.h"

namespace tilenook {
namespace {

// Left, top, width and height.
Json PixelRect(const Rect& world) {
  // World y grows upwards and pixel y downwards, so the top left corner pairs min.x with max.y.
  const Vec2 topLeft = Driver::PixelOf({world.min.x, world.max.y});
  const Vec2 size = Driver::PixelOf({world.max.x, world.min.y}) - topLeft;
  return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace

// Lists what is drawn, and what takes taps for something drawn, such as a button whose picture is its child.
void ScreenCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  std::unordered_map<const Node*, std::string> visibleTexts;
  for (const Drawable* drawable : VisibleDrawables()) {
    // Indexing adds an entry for a picture as well, with an empty text, and that entry is what
    // marks the node as drawn in the second pass.
    std::string& shown = visibleTexts[&drawable->GetNode()];
    if (const auto* text = dynamic_cast<const Text*>(drawable)) shown = text->PlainText();
  }

  Json& objects = answer["objects"] = Json::array();
  Scene::Top().Visit([&](Node& node) {
    const bool tappable = node.Get<PointerHandler>() && Pointer::IsTappable(node);
    if (!tappable && !visibleTexts.contains(&node)) return;
    objects.push_back({{"name", node.name},
                       {"path", node.Path()},
                       {"rect", PixelRect(BoundsOf(node))},
                       {"text", visibleTexts[&node]},
                       {"tappable", tappable}});
  });
}

void ShotCommand(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
  const std::string path = arguments.Text();
  if (!Files::WriteAtomically(path, Renderer::Capture().EncodePng()))
    throw std::runtime_error("Cannot write " + path);
}

}  // namespace tilenook
