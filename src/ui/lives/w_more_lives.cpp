/*
 * Builds the lives window once and redraws its changing parts from the life manager on each tick
 * or change while it is enabled. UpdateView tells three states apart: unlimited, regaining and
 * full; these decide which texts and buttons are seen. Refill is the one path that changes
 * anything: it takes gems, fills the lives and closes the window.
 */
#include "ui/lives/w_more_lives.h"

#include "engine/audio/audio.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/parts.h"
#include "ui/lives/life_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kLightTurnSeconds = 5;
constexpr float kHeartbeatSeconds = 0.7f;
// Lower when there is no button under it.
constexpr float kTextY = -135;
constexpr float kLoneTextY = -215;

// The phrase has a {0}, which the formatted time replaces.
std::string WithTimeLeft(std::string_view phrase, double seconds) {
  return FillPhrase(phrase, CooldownManager::GetCooldownTextFromTimeLeft(seconds));
}

}  // namespace

void WMoreLives::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{900, 840}, {"lives_title", "Lives"}});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 110}, {740, 370}}, Surface::Inset);
  Node& light = Kit::AddPicture(stage, "Light", {{}, {440, 440}}, "AllScene/AllScene/rays").GetNode();
  TweenRotation(light, 360, kLightTurnSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
  lifeIcon = Kit::AddPicture(stage, "Heart", {{}, {300, 300}}, "AllScene/AllScene/heart");
  // Yoyo plays the growth backwards as well, so a whole beat lasts 1.4 seconds. The count is a
  // child of the heart and swells with it.
  TweenScale(lifeIcon->GetNode(), 1.06f, kHeartbeatSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, Loop::Yoyo);
  livesText = Kit::AddLabel(lifeIcon->GetNode(), "Count", {{0, 12}, {180, 180}}, Style::kTitle.Sized(130));

  descText =
      Kit::AddLabel(frame, "Description", {{0, kTextY}, {740, 100}}, Style::kHeading.Sized(50).Wrapped());
  unlimitedText =
      Kit::AddLabel(frame, "Unlimited", {{0, -270}, {740, 120}}, Style::kBody.Colored(Palette::kCoral));
  refillButton = Kit::AddButton(frame, "refill", {{0, -275}, {520, 140}}, Tone::Green);
}

void WMoreLives::OnEnable() {
  LifeManager::Instance().Watch(*this, [this] { UpdateView(); });
  UpdateView();
}

void WMoreLives::OnDisable() {
  if (!Core::isQuitting) LifeManager::Instance().StopWatching(*this);
}

void WMoreLives::UpdateView() {
  const LifeManager& lives = LifeManager::Instance();
  const bool unlimited = lives.IsInfiniteLife();
  // False for unlimited lives even when the count is below the maximum. The countdown to the next
  // life and the refill button both hang on this.
  const bool isRegaining = !unlimited && !lives.IsFull();
  lifeIcon->sprite = Kit::WindowSprite(unlimited ? "infinite_life" : "heart");
  livesText->GetNode().SetActive(!unlimited);
  livesText->Show(Utilities::AddCommas(lives.CurrentLives()));

  unlimitedText->GetNode().SetActive(unlimited);
  if (unlimited) {
    unlimitedText->Show(WithTimeLeft(GetTranslationText("unlimited_lives_end", "Unlimited lives end in {0}"),
                                     lives.GetInfiniteLiveTimeLeft()));
  }
  // The text moves down only when lives are full and not unlimited. In the other two states the
  // space below it holds the unlimited time or the button.
  descText->GetRect().SetAnchoredPosition({0, unlimited || isRegaining ? kTextY : kLoneTextY});
  descText->Show(isRegaining ? WithTimeLeft(GetTranslationText("next_life_in", "Next life in {0}"),
                                            lives.GetNextLiveTimeLeft())
                             : GetTranslationText("full_live_notif"));

  refillButton->GetNode().SetActive(isRegaining);
  refillButton->label->Show(FillPhrase(GetTranslationText("refill", "Refill {0}"),
                                       Utilities::GetIcon("gem") + Utilities::AddCommas(REFILL_COST)));
  // Too few gems turn the button red but do not hide it. As this runs on each tick, the colour
  // follows the gem balance within about a second.
  refillButton->SetTone(Core::Instance().gemsManager->HasAmount(REFILL_COST) ? Tone::Green : Tone::Red);
}

void WMoreLives::OnButtonClick(std::string_view button) {
  WindowBase::OnButtonClick(button);
  if (button == "refill") Refill();
}

void WMoreLives::Refill() {
  LifeManager& lives = LifeManager::Instance();
  // Lives can fill up between the last redraw and the tap, so this is checked before gems are
  // taken.
  if (lives.IsFull()) return;
  if (!Core::Instance().gemsManager->TrySubtract(REFILL_COST, GemSpending::RefillLives, true)) return;
  // AddLives caps the sum, so asking for the maximum fills any count: from 2 lives it adds 3. The
  // event still carries 5 as the change asked for.
  lives.AddLives(LifeManager::kMaxLives);
  Audio::PlaySound("Sounds/SFX/life_gain");
  CloseWindow();
  WrapperClass::LogEvent("buy_lives");
}

}  // namespace tilenook
