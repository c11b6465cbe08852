/*
 * Drives a fixed thrower that supplies the board with an item. A hit or a match beside it reaches
 * Trigger, which starts Shoot; that tallies the items on the board and in flight for all shooters
 * of its kind, launches one more if the goal still lacks it, and shuts them all off once the tally
 * is enough. Subclasses supply the item, the amount needed, the valid cells and the landing.
 */
#include "content/obstacles/producers/shooter.h"

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "content/chips/simple_chip.h"
#include "content/effects/collection_effect.h"
#include "content/effects/effect_templates.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr Color kSpentTint = Color::Hex(0x9a93b0);
constexpr float kDimSeconds = 0.6f;

}  // namespace

void Shooter::BuildFlight(Node& node) {
  static const Clip swell =
      Clip("OnAwake").Scale("Body", {{0, 0.3f}, {0.25f, 1.25f, Ease::OutQuad}, {0.55f, 1}});
  auto& flight = node.Add<CollectionEffect>();
  DressFlight(flight, swell);
  flight.offsetAngle = {60, 120};
}

void Shooter::Initialize() {
  IChip::Initialize();
  Project::onUndestroyableContentHit.Subscribe(*this, [this](const ISlotContent& content) {
    if (&content == this) Trigger();
  });
  ListenToMatchesBeside(*this, [this](const ISlotContent& matched, Slot& /*touched*/) {
    // The date limits only matches: a hit fires regardless, but it also stamps the date, so a
    // match that follows under the same date gives no second shot.
    if (matched.Is<SimpleChip>() && layerDecreasedDate != Date()) Trigger();
  });
}

void Shooter::Trigger() {
  if (disabled) return;
  layerDecreasedDate = Date();
  Perform("Shoot");
  StartRoutine(Shoot());
}

Routine Shooter::Shoot() {
  // Shooters triggered in the same frame resume here one after another, and each finds in
  // targetedSlots what the one before has launched.
  co_await EndOfFrame();
  const std::vector<Ref<Shooter>> ofItsKind = GetAll<Shooter>({}, original.Get());
  std::vector<Ref<Slot>> targeted;
  for (const Ref<Shooter>& shooter : ofItsKind)
    targeted.insert(targeted.end(), shooter->targetedSlots.begin(), shooter->targetedSlots.end());

  int supplied = tilenook::Count(targeted);
  std::vector<Slot*> candidates;
  for (const Ref<Slot>& cell : Slot::all) {
    if (std::ranges::any_of(cell->Contents(),
                            [this](auto* content) { return Item().EqualContent(content); })) {
      ++supplied;
    } else if (CanAimAt(*cell) && !tilenook::Contains(targeted, cell)) {
      candidates.push_back(cell.Get());
    }
  }

  // They stop only once the last shot has found a cell, or the goal would stay one short.
  const int needed = Needed();
  // With 5 needed, 3 on the board and 1 in flight, this shot makes 5 and all stop. With 2 on the
  // board it makes 4, and they stay active, as they do when no cell can be aimed at.
  if (supplied < needed && !candidates.empty()) {
    Launch(*Utils::GetRandom(candidates));
    ++supplied;
  }
  if (supplied < needed) co_return;
  for (const Ref<Shooter>& shooter : ofItsKind) shooter->DisableShooting();
}

void Shooter::Launch(Slot& target) {
  auto& flight = Content::Emit<CollectionEffect>("ShotEffect");
  FieldAssistant::Adopt(flight.GetNode());
  flight.GetNode().SetPosition(GetNode().Position());
  targetedSlots.emplace_back(target);
  Throw(flight, target);
  // Throw has set onReach, so it is wrapped, not replaced. The item is placed before the cell
  // leaves targetedSlots, so that the tally does not miss it in between.
  flight.onReach = IfAlive([this, place = std::move(flight.onReach), cell = Ref(target)] {
    place();
    RemoveFirst(targetedSlots, cell);
  });
  flight.Play();
}

void Shooter::DisableShooting() {
  disabled = true;
  for (SpriteRenderer* part : GetNode().GetAllInChildren<SpriteRenderer>())
    TweenColor(*part, kSpentTint, kDimSeconds);
}

void Shooter::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
  direction = info["direction"].direction;
}

void Shooter::Serialize(XmlWriter::Element element) const {
  // Levels store the number of the enum value, so reordering Direction would change what they
  // mean.
  element.Set("direction", static_cast<int>(direction));
}

void Shooter::Deserialize(XmlElement element, SlotContent& info) const {
  info["direction"].direction = static_cast<Direction>(element.Int("direction"));
}

}  // namespace tilenook
