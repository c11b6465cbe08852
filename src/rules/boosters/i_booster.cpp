/*
 * Supplies the boosters' texts and the aiming phase shared by those that need a target. A text
 * comes from a key such as "booster/item/Hammer/title", or from the object's own fields when it is
 * not localized. For a targeted booster, Logic waits for a valid tap or a cancel, and then lets
 * the subclass act.
 */
#include "rules/boosters/i_booster.h"

#include <fmt/format.h>

#include "board/field/slot.h"
#include "board/scene/control_assistant.h"
#include "engine/core/lists.h"
#include "progression/amulets_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/boosters/booster_assistant.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/localization_assistant.h"
#include "services/tables/booster_data.h"

namespace tilenook {
namespace {

constexpr float kPollSeconds = 0.1f;

std::string Translate(const std::string& key) { return (*LocalizationAssistant::main)[key]; }

}  // namespace

const std::string& IBooster::ItemName() const { return BoosterRow(itemID).name; }

std::string IBooster::LocalizedKey(std::string_view topic) const {
  return fmt::format("booster/item/{}/{}", ItemName(), topic);
}

std::string IBooster::Title() const { return localized ? Translate(LocalizedKey("title")) : title; }

std::string IBooster::Description() const {
  return localized ? Translate(LocalizedKey("description")) : description;
}

std::string IBooster::FirstMessage() const { return Translate(LocalizedKey("1message")); }

std::vector<std::string> IBooster::RequriedLocalizationKeys() const {
  // FirstMessage reads the key table in either case, so its key is required even here.
  if (!localized) return {LocalizedKey("1message")};
  return {LocalizedKey("1message"), LocalizedKey("title"), LocalizedKey("description")};
}

Routine IMultipleUseBooster::Logic() {
  co_await WaitForTarget();
  // A cancel that comes after the tap but before the next poll still wins, and Act does not run.
  if (!canceled) co_await Act();
}

Routine IMultipleUseBooster::WaitForTarget() {
  // Taken once: cells that become active later are not valid targets for this use.
  targets = Slot::allActive;
  WrapperClass::LogEvent(eventName + "_tapped");
  OnAiming(true);
  const Ref<ControlAssistant> input = ControlAssistant::main;
  input->currentMode = ControlAssistant::ControlMode::Click;
  // A tap outside the targets sets `slot` but does not end the loop below; the next tap replaces
  // it. A valid tap or a cancel is noticed within about 0.1 s.
  input->onClick.Subscribe(*this, [this](Slot& tapped) { OnClick(tapped); });

  while (!canceled && !tilenook::Contains(targets, slot)) co_await WaitSeconds(kPollSeconds);

  BoosterAssistant::main->logicIsPlaying = true;
  // Runs after a cancel too, so the board gets its usual input back either way.
  input->currentMode = ControlAssistant::ControlMode::Regular;
  input->onClick.Unsubscribe(*this);
  OnAiming(false);
}

void IMultipleUseBooster::OnClick(Slot& tapped) {
  slot = tapped;
  DialogueChannels::DialogueEvent.Raise("booster_used");
  WrapperClass::LogEvent(eventName + "_used");
}

}  // namespace tilenook
