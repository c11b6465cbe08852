/*
 * Builds the nodes, sprites, clips and sounds that obstacle templates share. A builder adds its
 * component first, then calls Dress, which returns the body node that AddPart and AddLayers fill
 * with sprites. Register hands the finished template and its goal row to their registries.
 * Contents drawn as one shape over many cells use AddSkin to set up the surface and ShowSurface to
 * fit its live copy to a list of cells.
 */
#include "content/obstacles/base/obstacle_kit.h"

#include "board/field/field_assistant.h"
#include "board/field/slot_renderer.h"
#include "board/kit/content.h"
#include "content/content_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"

namespace tilenook {

namespace ObstacleKit {
namespace {

// A skin is the outline of the board's floor at this scale, whose edge lies 31 units into a tile of 72.
constexpr float kSkinScale = 0.5f;
constexpr float kSkinTile = 72 * kSkinScale;
constexpr float kSkinEdge = 31 * kSkinScale;
constexpr float kCellUnits = ContentKit::kCellSize * kPixelsPerUnit;

// The content's own cell adds nothing to the sum but counts in the divisor, hence the + 1. With
// right, top and top right filled, the sum is (2, 2) over 4 cells, so the middle lies half a cell
// right and half a cell up.
Vec2 CenterOf(const ISlotContent& content) {
  const auto* large = content.As<IMultiSlot>();
  if (!large) return {};
  const std::vector<Side> sides = large->GetFilledSide();
  Vec2 sum;
  for (const Side side : sides) sum += Vec2(Utils::X(side), Utils::Y(side));
  return sum * (ContentKit::kCellSize / static_cast<float>(sides.size() + 1));
}

// Own clips go in first, and a shared one is added only if no own clip bears its name. That is how
// a look replaces "LayerDown" without ending up with two.
std::vector<Clip> ClipsWith(const std::vector<Clip>& own) {
  static const std::vector<Clip> shared = [] {
    std::vector<Clip> clips = ContentKit::ChipClips(kBody);
    clips.push_back(
        Clip("LayerDown")
            .ScaleXY(kBody,
                     {{0, {1.16f, 0.84f}}, {0.1f, {0.93f, 1.1f}}, {0.22f, {1.03f, 0.97f}}, {0.32f, {1, 1}}})
            .Rotation(kBody, {{0, 0}, {0.06f, -7}, {0.16f, 5}, {0.3f, 0}}));
    return clips;
  }();
  std::vector<Clip> clips = own;
  for (const Clip& clip : shared) {
    if (std::ranges::find(own, clip.Name(), &Clip::Name) == own.end()) clips.push_back(clip);
  }
  return clips;
}

}  // namespace

Node& Dress(ISlotContent& content, const Look& look) {
  Node& node = content.GetNode();
  content.shortName = "OB";  // or foam would overgrow it
  AddPart(node, "Icon", look.icon).GetNode().SetActive(false);
  ContentSound::Map sounds = look.sounds;
  // Set after the copy, so hitSound and breakSound win over entries of the same names in
  // look.sounds.
  sounds["LayerDown"] = look.hitSound;
  sounds["Destroying"] = look.breakSound;
  ContentKit::AddActions(node, ClipsWith(look.clips), std::move(sounds));

  // The offset sits on Center and not on Body, so clips can move and scale Body from zero whatever
  // cells the content covers.
  Node& center = node.AddChild("Center");
  center.SetLocalPosition(CenterOf(content));
  return center.AddChild("Body");
}

// The layer is picked from the parents at this moment, so a block's component must be on the node
// before its parts are added.
SpriteRenderer& AddPart(Node& parent, std::string name, std::string_view sprite, int order) {
  // Apart from the chips' layer, as sprites of two atlases in turn would cost a draw call each.
  const char* layer = parent.GetInParents<IBlock>() ? "Blocks" : "Obstacles";
  return ContentKit::AddSprite(parent, std::move(name), "M3/obstacles/" + std::string(sprite), order, layer);
}

Node& AddLayers(LayeredObstacle& obstacle, const Look& look, const std::vector<LayerLook>& layers) {
  Node& body = Dress(obstacle, look);
  for (const LayerLook& layer : layers) {
    const std::string name = "Layer" + std::to_string(obstacle.GetLayerCount() + 1);
    obstacle.layerObjects.push_back({AddPart(body, name, layer.sprite).GetNode(), layer.debris});
  }
  return body;
}

void AddExitMark(ISlotModifier& modifier, std::string_view sprite) {
  static const std::vector clips{
      Clip("Collect").Scale("Mark", {{0, 1}, {0.1f, 1.35f, Ease::OutQuad}, {0.4f, 1, Ease::OutBack}})};
  SpriteRenderer& mark = AddPart(modifier.GetNode(), "Mark", sprite);
  mark.sortingLayer = "SlotFront";
  mark.GetNode().SetLocalPosition({0, -ContentKit::kCellSize / 2});
  ContentKit::AddActions(modifier.GetNode(), clips, {});
}

// The goal's blanks are filled before the template is moved away, since its name can't be relied
// on after that.
void Register(Template obstacle, GoalRow goal) {
  if (goal.name.empty()) goal.name = obstacle.name;
  if (goal.target.empty()) goal.target = obstacle.name;
  Content::Register({std::move(obstacle)});
  RegisterGoal(std::move(goal));
}

MeshRenderer& AddSkin(Node& node, Color color, float inset, int order) {
  auto& skin = node.Add<SlotRenderer>();
  // The outline's own margin of 15.5 is added to the inset: an inset of 4 gives 19.5 art units,
  // which the division turns into a share of a cell.
  skin.offset = SlotRenderer::Margins::All((inset + kSkinEdge) / kCellUnits);
  skin.size = SlotRenderer::Margins::All(kSkinTile / kCellUnits);
  auto& mesh = node.Add<MeshRenderer>();
  mesh.pieces = Resources::LoadSprite("M3/frame_floor");
  mesh.pattern = Resources::LoadSprite("M3/frame_fill");
  mesh.color = color;
  mesh.SetSorting("Slots", order);
  return mesh;
}

void ShowSurface(std::string_view surface, const std::vector<int2>& cells) {
  // A live copy is reused, so repeated calls reshape one surface instead of stacking new ones.
  const auto live = ILiveContent::GetAll<SlotRenderer>({}, Content::GetPrefab(surface));
  SlotRenderer& renderer = live.empty() ? Content::Emit<SlotRenderer>(surface) : *live.front();
  FieldAssistant::Adopt(renderer.GetNode());
  renderer.Rebuild(cells);
}

}  // namespace ObstacleKit

}  // namespace tilenook
