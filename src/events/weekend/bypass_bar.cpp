/*
 * Shows the token count and the refill time by listening to the token store. Create builds the
 * parts, OnStart subscribes and starts the store, and from then on UpdateView redraws on every
 * change and every tick.
 */
#include "events/weekend/bypass_bar.h"

#include "engine/tween/tween.h"
#include "events/weekend/event_bypass.h"
#include "frame/clock/cooldown_manager.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"

namespace tilenook {

BypassBar& BypassBar::Create(Node& parent, Vec2 at) {
  Node& node = Kit::AddGroup(parent, "event_bypass", {at, {220, 84}});
  auto& bar = node.Add<BypassBar>();
  bar.cooldownText = Kit::AddCounter(node, "Cooldown", {{30, -72}, {220, 50}}, "clock");
  bar.countText = Kit::MakeCounter(node, "event_bypass_icon");
  Kit::MakeButton(node);
  return bar;
}

void BypassBar::OnStart() {
  EventBypass& tokens = EventBypass::Instance();
  tokens.BypassAdded.Subscribe(*this, [this](int /*count*/) {
    UpdateView();
    TweenPunchScale(GetNode().Child("Icon"), 0.4f, 0.5f, 5);
  });
  tokens.BypassReduced.Subscribe(*this, [this](int /*count*/) { UpdateView(); });
  tokens.TimeUpdated.Subscribe(*this, [this] { UpdateView(); });
  // Started last, because Init itself raises the events that draw the bar for the first time.
  tokens.Init();
}

void BypassBar::UpdateView() {
  countText->Show(Utilities::AddCommas(EventBypass::CurrentBypass()));
  // The label's parent is switched, so that the whole counter goes and not just its text.
  cooldownText->GetNode().Parent()->SetActive(EventBypass::IsCharging());
  if (EventBypass::IsCharging()) {
    cooldownText->Show(CooldownManager::GetCooldownTextFromTimeLeft(EventBypass::GetChargeTimeLeft()));
  }
}

}  // namespace tilenook
