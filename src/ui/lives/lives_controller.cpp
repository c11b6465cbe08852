/*
 * Draws the lives counter and keeps it current by watching the life manager while the component is
 * enabled. Build makes the parts that UpdateView later fills in, and OnStart sets the manager's
 * tick going. Each tick or change of lives then redraws the whole counter.
 */
#include "ui/lives/lives_controller.h"

#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/lives/life_manager.h"

namespace tilenook {

void LivesController::Build(Node& node) {
  node.GetRect().SetAnchor(Anchor::kTopLeft).SetSize(Kit::kCounterSize).SetAnchoredPosition({190, -72});
  auto& counter = node.Add<LivesController>();
  counter.livesRefillTimeText = Kit::MakeCounter(node, "lives");
  counter.icon = node.Child("Icon").Require<Image>();
  counter.icon->tapTarget = true;
  counter.livesText =
      Kit::AddLabel(counter.icon->GetNode(), "Count", {{0, 4}, {70, 70}}, Style::kTitle.Sized(46));
  Kit::MakeButton(node);
}

void LivesController::OnStart() { LifeManager::Instance().Init(); }

void LivesController::OnEnable() {
  GetNode().name = "lives";
  LifeManager::Instance().Watch(*this, [this] { UpdateView(); });
  // Watch calls back on later changes and ticks, so the first drawing is done here.
  UpdateView();
}

void LivesController::OnDisable() {
  // While the game quits, the manager is not reached for at all.
  if (!Core::isQuitting) LifeManager::Instance().StopWatching(*this);
}

void LivesController::UpdateView() {
  const LifeManager& lives = LifeManager::Instance();
  const bool unlimited = lives.IsInfiniteLife();
  icon->sprite = Kit::IconSprite(unlimited ? "infinite_life" : "lives");
  livesText->GetNode().SetActive(!unlimited);
  livesText->Show(Utilities::AddCommas(lives.CurrentLives()));
  // Full lives have to be handled before the countdown, because GetNextLiveTimeLeft gives -1 for
  // them. Unlimited lives come first, since their time is shown even when the count is full.
  if (!unlimited && lives.IsFull()) return livesRefillTimeText->Show(Phrase{"full", "Full"});
  livesRefillTimeText->Show(CooldownManager::GetCooldownTextFromTimeLeft(
      unlimited ? lives.GetInfiniteLiveTimeLeft() : lives.GetNextLiveTimeLeft()));
}

}  // namespace tilenook
