#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "content/reaction.h"

namespace tilenook {
namespace {

// Locks the chip of its cell until one hit breaks it.
class Cage final : public BlockObstacle {};

// Lets freed chips fall after every move.
class CageReaction final : public Reaction {
  int GetPriority() const override { return 1; }
  ReactionType GetReactionType() const override { return ReactionType::Move; }
  Routine React() override { co_yield ReactionResult::Gravity; }
};

void Build(Node& node) {
  auto& cage = node.Add<Cage>();
  cage.debris = {{"splinter", {Color::Hex(0x8f9dc0), Color::Hex(0x55638a)}, 7, 0.55f}, Debris::Metal()};
  Node& body = ObstacleKit::Dress(cage, {"cage", "Sounds/SFX/cage_break"});
  ObstacleKit::AddPart(body, "Back", "cage_back", 5).sortingLayer = "Slots";
  ObstacleKit::AddPart(body, "Front", "cage_front", 11);
}

}  // namespace

void RegisterCage() {
  ObstacleKit::Register({"Cage", Build}, {.effect = ""});
  Reaction::Register<CageReaction>("CageReaction");
}

}  // namespace tilenook
