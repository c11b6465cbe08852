#include "board/field/field_assistant.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "content/reaction.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"

namespace tilenook {
namespace {

// Spreads by one cell after every move that destroyed none of it.
class Foam final : public Obstacle, public IAntiGravity {
 public:
  static inline bool crushed = false;  // since the last growth step

 private:
  void Shatter() override {
    crushed = true;
    Obstacle::Shatter();
  }
};

// Under a solid block it might never be cleared.
bool CanBeOvergrown(const Slot* cell) {
  return cell && cell->isActiveSlot && cell->IsPassable() && (!cell->chip || cell->chip->shortName.empty());
}

void Grow() {
  const std::vector<Ref<Foam>> foams = Uncovered<Foam>();
  std::vector<Slot*> candidates;
  for (const Ref<Foam>& foam : foams) {
    for (const Side side : Utils::straightSides) {
      Slot* near = foam->slot->Near(side);
      if (CanBeOvergrown(near) && !Contains(candidates, near)) candidates.push_back(near);
    }
  }
  if (candidates.empty()) return;

  FieldAssistant::Add(*foams.front(), Utils::GetRandom(candidates), ItemColor::Unknown,
                      /*forcePositionInSlot=*/true, /*replaceIfExist=*/true, /*disableTarget=*/true)
      ->Perform("Multiply");
  Project::onChipMultiply.Raise(Count(foams) + 1);
  Audio::PlaySound("Sounds/SFX/foam_generate");
}

class FoamReaction final : public Reaction {
 public:
  // There is one for each level, and the last level's foam must not hold this one's back.
  FoamReaction() { Foam::crushed = false; }

  int GetPriority() const override { return 1; }
  ReactionType GetReactionType() const override { return ReactionType::Move; }
  Routine React() override {
    if (!std::exchange(Foam::crushed, false)) Grow();
    co_yield ReactionResult::Gravity;
  }
};

void Build(Node& node) {
  static const std::vector clips{
      Clip("Multiply")
          .ScaleXY(ObstacleKit::kBody,
                   {{0, {0.3f, 0.3f}}, {0.18f, {1.2f, 1.05f}}, {0.3f, {0.95f, 1.08f}}, {0.42f, {1, 1}}})};
  ObstacleKit::AddPlain<Foam>(node,
                              {.icon = "foam_tile", .breakSound = "Sounds/SFX/foam_destroy", .clips = clips},
                              {{"puff", {Color(), Color::Hex(0xffd9ee)}, 6, 0.5f, 0},
                               Debris::Splash({Color(), Color::Hex(0xffc2e4)})});
}

}  // namespace

void RegisterFoam() {
  ObstacleKit::Register({"Foam", Build}, {.effect = "", .toDestroyAllTargets = true});
  Reaction::Register<FoamReaction>("FoamReaction");
}

}  // namespace tilenook
