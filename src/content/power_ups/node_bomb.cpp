/*
 * Fires a battery: it settles the colour, picks the target cells, sends a flight to each of them,
 * and starts hitting them once the last flight has ended. A lone battery takes the same path
 * through Discharge, with a null partner. The steps share targetColor, so Charge has to set it
 * before the targets are chosen and the flights painted. With a partner that can be copied, the
 * flights carry the routine that puts the copies on the board.
 */
#include "content/power_ups/node_bomb.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "content/chips/simple_chip.h"
#include "content/effects/strike_effect.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

bool IsCopied(const IChip* partner) { return partner && partner->Is<IBomb>() && partner->original; }

const IChip* ChooseCopy(const IChip& partner) {
  const auto* twin = partner.As<IRandomBomb>();
  const bool other = twin && twin->alternativeBomb && Random::Game().Range(0, 2) == 1;
  return other ? twin->alternativeBomb : partner.original->Get<IChip>();
}

// False for an empty cell, which therefore still gets its hit.
bool IsSpentFiller(const ISlotContent* content) {
  if (!content || !content->Is<IDefaultSlotContent>()) return false;
  const auto* destroyable = content->As<IDestroyable>();
  return content->destroying || !destroyable || !destroyable->CanDestroy();
}

}  // namespace

Routine NodeBomb::Destroying() {
  CountFiring();
  co_await Mixing(nullptr);
  co_await WaitWhileVanishing();
}

Routine NodeBomb::Discharge(Ref<NodeBomb> bomb, Ref<IChip> partner) {
  bomb->Charge(partner.Get());
  // Kept for the loop after the waits, when the partner may no longer be there.
  const bool copies = IsCopied(partner.Get());
  const std::vector<Ref<Slot>> targets = bomb->GetTargets(partner.Get());
  std::vector<Ref<StrikeEffect>> flights;
  flights.reserve(targets.size());
  for (const Ref<Slot>& cell : targets) flights.emplace_back(bomb->SendFlight(*cell, partner.Get()));

  // A flight whose reference has become null counts as ended, so a removed effect cannot hold the
  // battery up.
  for (const Ref<StrikeEffect>& flight : flights) {
    while (flight && !flight->IsComplete()) co_await NextFrame();
  }
  co_await NextFrame();

  for (const Ref<Slot>& cell : targets) {
    if (!copies) {
      cell->HitAndScore();
    } else if (!IsSpentFiller(cell->GetCurrentContent())) {
      cell->HitAndScore(HitReason::Matching);
    }
  }
}

void NodeBomb::Charge(const IChip* partner) {
  Perform("Destroying");
  // A colourless battery takes its partner's colour; if the result is not a physical colour, a
  // random one from the level replaces it.
  targetColor = Is<IColored>() || !partner ? GetColor() : partner->GetColor();
  if (!ItemColorUtils::IsPhysicalColor(targetColor)) targetColor = RandomLevelColor();
  // Alone, its destroy sequence has shown the effect already.
  if (partner && !destroyingEffect.empty()) Launch(Content::Emit<IEffect>(destroyingEffect));
}

std::vector<Ref<Slot>> NodeBomb::GetTargets(const IChip* partner) const {
  const bool everything = partner && partner->Is<NodeBomb>();
  std::vector<Ref<Slot>> targets;
  for (const Ref<Slot>& cell : Slot::allActive) {
    // The two chips' own cells are left out, so the discharge does not hit where it started.
    if (cell == slot || (partner && cell == partner->slot)) continue;
    const ISlotContent* content = cell->GetCurrentContent();
    if (everything ? content && content->Is<IDestroyable>() : IsTarget(*cell)) targets.push_back(cell);
  }
  return targets;
}

bool NodeBomb::IsTarget(const Slot& cell) const { return cell.GetColor() == targetColor; }

StrikeEffect& NodeBomb::SendFlight(Slot& cell, const IChip* partner) const {
  auto& flight = Content::Emit<StrikeEffect>(rocketEffect);
  flight.SetTarget(cell.GetNode());
  if (IsCopied(partner)) flight.arrival = EmitBomb(cell, ChooseCopy(*partner), targetColor);
  Launch(flight);
  return flight;
}

void NodeBomb::Launch(IEffect& effect) const {
  effect.GetNode().SetPosition(GetNode().Position());
  effect.Repaint(targetColor);
  effect.Play();
}

Routine NodeBomb::EmitBomb(Ref<Slot> cell, const IChip* prefab, ItemColor color) {
  const ISlotContent* content = cell->GetCurrentContent();
  // The cell was chosen when the flight left, so its content is checked again here.
  if (content && content->Is<IChip>() && content->Is<IDefaultSlotContent>() && !content->destroying) {
    // Read before Add changes what the cell holds.
    const bool wasPlain = content->Is<SimpleChip>();
    --FieldAssistant::Add(*prefab, cell.Get(), color)->birthDate;
    if (wasPlain) SimpleChip::CountDestroyed(color);
  }
  co_await NextFrame();
}

bool NodeGrayBomb::IsTarget(const Slot& cell) const {
  const ISlotContent* content = cell.GetCurrentContent();
  // typeid matches the exact class, so chips derived from SimpleChip are not targets.
  return NodeBomb::IsTarget(cell) && typeid(*content) == typeid(SimpleChip);
}

}  // namespace tilenook
