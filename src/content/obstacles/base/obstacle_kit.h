#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/field/content_sound.h"
#include "content/obstacles/base/layered_obstacle.h"
#include "engine/animation/clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "rules/goals/goal_templates.h"

namespace tilenook {

class MeshRenderer;

// The parts that obstacle templates are composed of; see docs/obstacles.md. Sprites are named within
// M3/obstacles, with "{}" for the word of the content's colour.
namespace ObstacleKit {

// The path of the child that holds the sprites, for clips. It lies in the middle of the covered cells.
inline constexpr const char* kBody = "Center/Body";

struct Look {
  std::string icon;  // on its counter, and flying there
  std::string breakSound;
  std::string hitSound;      // when it loses a layer
  std::vector<Clip> clips;   // beside, or in place of, "Landing", "Press", "Unpress" and "LayerDown"
  ContentSound::Map sounds;  // of further actions
};

struct LayerLook {
  std::string sprite;
  std::vector<Debris> debris;
};

// Gives a content its icon, clips and sounds, and a body to put its sprites under.
Node& Dress(ISlotContent& content, const Look& look);
// Parts of one content stack by their order, from -1 to 11. A block's lie over every chip.
SpriteRenderer& AddPart(Node& parent, std::string name, std::string_view sprite, int order = 0);

// An obstacle that is one sprite, its icon.
template <typename Kind>
Kind& AddPlain(Node& node, const Look& look, std::vector<Debris> debris) {
  auto& obstacle = node.Add<Kind>();
  obstacle.debris = std::move(debris);
  AddPart(Dress(obstacle, look), "Sprite", look.icon);
  return obstacle;
}

// An obstacle with a sprite for each layer, the innermost first. They become the parts "Layer1" and so on.
Node& AddLayers(LayeredObstacle& obstacle, const Look& look, const std::vector<LayerLook>& layers);

// Marks the lower edge of a modifier's cell as a way off the board. Its clip is "Collect".
void AddExitMark(ISlotModifier& modifier, std::string_view sprite);

// Registers the template and its goal "<name>Goal" with its counter.
void Register(Template obstacle, GoalRow goal = {});

// Makes the node one skin of a surface that joins up over many cells: a rounded shape that ends `inset` art
// units inside them. Further skins go on its children.
MeshRenderer& AddSkin(Node& node, Color color, float inset, int order);
// Shapes the board's one copy of a surface template to these cells, making it if need be.
void ShowSurface(std::string_view surface, const std::vector<int2>& cells);

}  // namespace ObstacleKit

}  // namespace tilenook
