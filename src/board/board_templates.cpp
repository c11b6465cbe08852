/*
 * Gives the registry a builder for each of the board's own objects, then has the rules and the
 * contents add theirs. A builder receives a node and adds the components and children that make it
 * that object. The looks of a cell, of the board's background and of the edges of a deep level are
 * put together here from sprites, colours and sorting orders.
 */
#include "board/board_templates.h"

#include "board/field/anti_gravitation.h"
#include "board/field/content_animator.h"
#include "board/field/deep_level_edges.h"
#include "board/field/invisible_chip.h"
#include "board/field/slot.h"
#include "board/field/slot_generator.h"
#include "board/field/slot_renderer.h"
#include "board/kit/content.h"
#include "board/scene/match3_scene.h"
#include "content/content_templates.h"
#include "content/effects/set_sprite_color.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "rules/rule_templates.h"

namespace tilenook {
namespace {

// Lengths in the pixels of the cell art, divided by its size to give parts of a cell.
constexpr float kFrameInset = 22 / kCellArtSize;
constexpr float kFrameTile = 72 / kCellArtSize;
constexpr float kHighlightSeconds = 0.15f;
constexpr Color kFloor = Color::Hex(0x352a5e);

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view path, std::string_view layer) {
  auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
  renderer.sprite = Resources::LoadSprite(path);
  renderer.sortingLayer = layer;
  return renderer;
}

void BuildSlot(Node& node) {
  // Shared by all cells, as they do not differ. The alpha tracks go by the name "Highlight", which
  // the child below bears too, so the two must change together.
  static const std::vector clips{Clip("Highlight").Alpha("Highlight", {{0, 0}, {kHighlightSeconds, 1}}),
                                 Clip("Unlight").Alpha("Highlight", {{0, 1}, {kHighlightSeconds, 0}})};
  AddSprite(node, "Tile", "M3/cell", "SlotBack");
  SpriteRenderer& highlight = AddSprite(node, "Highlight", "M3/cell_highlight", "SlotFront");
  // Starts where the "Highlight" clip begins and "Unlight" ends, so a new cell is unlit.
  highlight.SetAlpha(0);
  node.Add<Slot>().highlight = highlight.GetNode().Add<SetSpriteColor>();
  node.Add<BoxCollider>();
  node.Add<ContentAnimator>(clips);
}

// Each skin follows the outline of the cells; `pieces` draw its edge, or none at all.
MeshRenderer& AddSkin(Node& node, std::string_view pieces, Color color, int order) {
  auto& skin = node.Add<SlotRenderer>();
  skin.offset = SlotRenderer::Margins::All(kFrameInset);
  // Without pieces there is no edge to make room for, so the margins are zero and the area is
  // filled instead.
  skin.size = SlotRenderer::Margins::All(pieces.empty() ? 0 : kFrameTile);
  skin.fillsArea = pieces.empty();
  auto& mesh = node.Add<MeshRenderer>();
  if (!pieces.empty()) mesh.pieces = Resources::LoadSprite(pieces);
  mesh.color = color;
  mesh.SetSorting("SlotBack", order);
  return mesh;
}

// Plain shapes over each other, so that parts of the board that touch merge into one outline. Only the floor
// fills the cells, in a plain colour and so without blending.
void BuildBackground(Node& node) {
  // The orders run from -5 for the shadow to -1 for the floor, one for each layer. Shadow and lip
  // are shifted down, by 0.1 and 0.06, so that they show below the rim; the lip is the rim's own
  // art in a darker colour.
  Node& shadow = node.AddChild("Shadow");
  shadow.SetLocalPosition({0, -0.1f});
  AddSkin(shadow, "M3/frame_shadow", Color::Hex(0x2b1233).WithAlpha(0.45f), -5);
  Node& lip = node.AddChild("Lip");
  lip.SetLocalPosition({0, -0.06f});
  AddSkin(lip, "M3/frame_rim", Color::Hex(0xc98a55), -4);
  AddSkin(node.AddChild("Rim"), "M3/frame_rim", Color::Hex(0xfde9c6), -3);
  // Has the floor's colour, so that no seam shows where the edge meets the filled cells.
  AddSkin(node.AddChild("Edge"), "M3/frame_floor", kFloor, -2);
  AddSkin(node, "", kFloor, -1);
}

void BuildDeepLevelEdges(Node& node) {
  // Returns the node, not the renderer, since DeepLevelEdges holds its bars as nodes.
  const auto addEdge = [&node](std::string name) {
    SpriteRenderer& bar = AddSprite(node, std::move(name), "M3/deep_edge", "UI");
    bar.sortingOrder = 2;
    return Ref(bar.GetNode());
  };
  auto& edges = node.Add<DeepLevelEdges>();
  edges.top = addEdge("Top");
  edges.bottom = addEdge("Bottom");
}

}  // namespace

// Only the builders are handed over here; none is run. The names are the keys by which the objects
// are asked for, so renaming one means changing its users.
void RegisterBoardTemplates() {
  Content::Register({
      {"Slot", BuildSlot},
      {"SlotRenderer", BuildBackground},
      {"SlotGenerator", [](Node& node) { node.Add<SlotGenerator>(); }},
      {"InvisibleChip", [](Node& node) { node.Add<InvisibleChip>().shortName = "IV"; }},  // not for foam
      {"AntiGravitation", [](Node& node) { node.Add<AntiGravitation>(); }},
      {"DeepLevelEdges", BuildDeepLevelEdges},
  });
  RegisterRuleTemplates();
  RegisterContentTemplates();
}

}  // namespace tilenook
