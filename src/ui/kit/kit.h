#pragma once

#include <string>
#include <string_view>

#include "engine/scene/rect_transform.h"
#include "engine/widgets/image.h"
#include "ui/kit/label.h"
#include "ui/kit/style.h"

namespace tilenook {

// Where a piece goes: its centre, measured from an anchor of the parent, and its size.
struct Place {
  Vec2 at;
  Vec2 size{100, 100};
  Vec2 anchor = Anchor::kCenter;
};

// The nine-slice backgrounds of the shared look.
enum class Surface {
  Panel,  // cream, free-standing
  Inset,  // a well sunk into a panel
  Card,   // a paper tile lying on a panel
  GoldCard,
  GreenCard,
  Pill,  // plum, behind a white number
};

// The pieces that every screen is composed from. Each adds a named child to the parent. Panels catch
// taps; pictures and labels let them through. See also buttons.h and parts.h.
namespace Kit {

Node& AddGroup(Node& parent, std::string name, const Place& place);
// A group that fills its parent.
Node& AddLayer(Node& parent, std::string name);

Node& AddSurface(Node& parent, std::string name, const Place& place, Surface surface);

// A sprite at a resource path, as large as fits. An empty path leaves it to be set later.
Image& AddPicture(Node& parent, std::string name, const Place& place, std::string_view path);
// Likewise from the reward icons: "money", "hammer", "lock".
Image& AddIcon(Node& parent, std::string name, const Place& place, std::string_view icon);

Label& AddLabel(Node& parent, std::string name, const Place& place, const TextStyle& style,
                const Phrase& phrase = {});

// The place seen in a mirror across its parent when the language reads from the right. Give it the pieces
// of a row, so that the row reads icon, text, control from whichever end the language starts.
Place InReadingDirection(Place place);
// Likewise a label's alignment, for a text at one end of a row.
TextStyle InReadingDirection(TextStyle style);

// From the shared sheets, by sprite name.
SpriteRef WindowSprite(std::string_view name);
SpriteRef IconSprite(std::string_view name);
SpriteRef SurfaceSprite(Surface surface);

}  // namespace Kit
}  // namespace tilenook
