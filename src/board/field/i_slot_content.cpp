/*
 * Takes a content from its arrival in a cell through hits to its destruction. Hit turns away hits
 * that do not count and leads, through HitLayers where there are layers, to Break, which starts
 * DestroySequence. The score is returned at once, while the sequence runs on over later frames.
 * `destroying` keeps a second sequence from starting, and `hitReason` carries the cause from Hit
 * to HitLayers. A collector may take the content over, and then the sequence does not kill it.
 */
#include "board/field/i_slot_content.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/field/field_assistant.h"
#include "board/field/i_chip.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/effects/i_effect.h"
#include "content/effects/set_sprite_color.h"
#include "rules/level_rule.h"

namespace tilenook {

std::vector<Slot*> IMultiSlot::GetFilledSlot(Slot* anchor) const {
  if (!anchor) anchor = dynamic_cast<const ISlotContent&>(*this).slot.Get();
  // Without an anchor or a cell of its own the content fills nothing, and the list is empty.
  if (!anchor) return {};
  std::vector<Slot*> filled{anchor};
  // The anchor comes first. A side without a cell leaves a null entry, so callers must test each
  // one.
  for (const Side side : GetFilledSide()) filled.push_back(anchor->Near(side));
  return filled;
}

void ISlotContent::Repaint(ISlotContent& content, ItemColor color) {
  auto* colored = content.As<IColored>();
  if (!colored) return;
  colored->color = color;
  SetSpriteColor::RepaintAll(content.GetNode(), color);
}

void ISlotContent::Initialize() {
  animator = GetNode().Get<ContentAnimator>();
  sound = GetNode().Get<ContentSound>();
  if (sound) sound->Play("Awake");
}

void ISlotContent::Setup(Slot& cell) {
  // The parent comes first, as the position and scale set next are relative to it.
  GetNode().SetParent(cell.GetNode());
  GetNode().SetLocalPosition({});
  GetNode().SetLocalScale(1);
  slot = cell;
  cell.AttachContent(*this);
}

void ISlotContent::Perform(std::string_view action) {
  if (animator) animator->Play(action);
  if (sound) sound->Play(action);
}

bool ISlotContent::IsActiveContent() const { return slot && slot->isActiveSlot; }

ItemColor ISlotContent::GetColor() const {
  const auto* colored = As<IColored>();
  return colored ? colored->color : ItemColor::Unknown;
}

void ISlotContent::OnGameMoveChanged() {
  if (auto* dependable = As<IGameMoveDependable>()) {
    StartRoutine(dependable->OnGameMovesChanged(SessionInfo::current->GetMovesCount() - 1));
  }
}

int ISlotContent::Hit(HitReason reason) {
  // A content with birthDate 5 ignores hits while matchDate is 5 and takes them from 6 on, so one
  // made by a match can outlive that match. The default of -1 is below any date from 0 up.
  if (!IsActiveContent() || birthDate >= SessionInfo::current->rule->matchDate) return 0;

  const auto* destroyable = As<IDestroyable>();
  const auto* collectable = As<IHitCollectDestroyable>();
  if (!destroyable || (collectable && collectable->canCollect))
    Project::onUndestroyableContentHit.Raise(*this);

  if (destroyable && (destroying || !destroyable->CanDestroy())) {
    // Only the vacuum gets past CanDestroy, and not against another IVacuum.
    if (reason != HitReason::Vacuum || Is<IVacuum>()) return 0;
    StartDestroying(true);
    return destroyable->DestroyReward();
  }

  hitReason = reason;
  auto* layered = As<ILayered>();
  return layered ? HitLayers(*layered) : Break(1);
}

int ISlotContent::HitLayers(ILayered& layered) {
  // The chip in the cell is asked, which need not be this content: a layered block over a large
  // chip depends on that chip's answer.
  const auto* large = slot ? slot->chip.As<IMultiSlot>() : nullptr;
  if (large && !large->CanChangeLayer()) return 0;

  // A match breaks the content whatever its layer count, which is left as it was.
  if (hitReason == HitReason::Matching) return Break(1);
  if (hitReason == HitReason::Vacuum) {
    // The vacuum takes all layers together and pays for each: three layers give three times
    // DestroyReward.
    const int removed = std::exchange(layered.layer, 0);
    layered.OnChangeLayer(0);
    return Break(removed);
  }
  // Layer 3 drops to 2 and gives the layer reward; layer 1 drops to 0 and breaks the content,
  // without a call to OnChangeLayer.
  if (--layered.layer < 1) return Break(1);
  layered.OnChangeLayer(layered.layer);
  return layered.DestroyLayerReward();
}

int ISlotContent::Break(int multiplier) {
  const auto* destroyable = As<IDestroyable>();
  if (!destroyable) return 0;
  StartDestroying();
  return multiplier * destroyable->DestroyReward();
}

void ISlotContent::StartDestroying(bool force) {
  const auto* destroyable = As<IDestroyable>();
  if (destroyable && !destroying && (force || destroyable->CanDestroy())) StartRoutine(DestroySequence());
}

Routine ISlotContent::DestroySequence() {
  if (slot) slot->OnUnpress();
  // Set before the events go out, so that a listener that hits this content again cannot start a
  // second sequence.
  destroying = true;
  Project::onChipCrush.Raise();
  OnStartDestroying();
  co_await NextFrame();
  // The content may have been removed during that frame, by Hide for example. Leaving here is
  // clean, as no gravity locker has been added yet.
  if (IsKilled()) co_return;

  Project::onSlotContentPrepareToDestroy.Raise(*this);
  gravityLockers.Add(*this);
  const bool collected = HandToCollector();
  if (!collected) {
    PlayDestroyingEffect();
    const RoutineHandle ownPart = StartRoutine(As<IDestroyable>()->Destroying());
    // Bombs and collectors hold the gravity locker until their own part is done. For others it
    // runs alongside, and the sequence goes on at once.
    if (Is<IBomb>() || Is<INeedToFilled>()) co_await ownPart;
  }

  gravityLockers.Remove(*this);
  OnEndDestroying();
  // The cell lets go before the events below, so that their listeners do not find the content
  // still attached.
  if (slot) slot->DetachContent(*this);
  Project::onSlotContentDestroyed.Raise(*this);
  Project::onSomeContentDestroyed.Raise();
  // A collected content is still in use by the collector's Fill routine.
  if (!collected) Kill();
}

bool ISlotContent::HandToCollector() {
  auto& collectors = SessionInfo::current->rule->needToFilledChipList;
  // The sort below reads through every entry, so null ones must go first.
  std::erase(collectors, nullptr);
  std::ranges::stable_sort(collectors, {}, [](const Ref<INeedToFilled>& collector) {
    // Lower priority values come first, and among equals the fuller collector: fills of 5 and 2
    // sort as -5 and -2. Full ties keep their order in the list.
    return std::pair(collector->priority, -collector->CurrentFill());
  });
  const auto taker =
      std::ranges::find_if(collectors, [&](const auto& entry) { return entry->CanFill(*this); });
  if (taker == collectors.end()) return false;
  StartRoutine((*taker)->Fill(*this));
  return true;
}

void ISlotContent::PlayDestroyingEffect() {
  auto* effect = Content::EmitIfAny<IEffect>(destroyingEffect, FieldAssistant::ShownFolder());
  if (!effect) return;
  effect->GetNode().SetPosition(GetNode().Position());
  if (Is<IColored>()) effect->Repaint(GetColor());
  OnCreateDestroyingEffect(*effect);
  // Played last, once the effect has its place, its colour and whatever OnCreateDestroyingEffect
  // changes.
  effect->Play();
}

}  // namespace tilenook
