/*
 * Makes a booster's button and keeps its look in step with the player's progress and stock.
 * Refresh runs whenever the button is enabled and whenever the item counters announce a change. A
 * click takes one of three ways: a locked booster explains itself, an owned one is selected, and
 * one that has run out opens the store. Selecting only records the booster in the session and
 * pauses the board; it does not spend anything.
 */
#include "rules/boosters/booster_button.h"

#include "board/field/field_assistant.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/widgets/canvas.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "progression/amulets_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/boosters/booster_ui.h"
#include "rules/boosters/i_booster.h"
#include "rules/boosters/w_buy_boosters.h"
#include "rules/hud/item_counter.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

const Vec2 kSize{176, 176};
constexpr Color kLockedTint = Palette::kPlum.WithAlpha(0.25f);
constexpr float kTooltipWidth = 420;

}  // namespace

BoosterButton& BoosterButton::Build(Node& parent, IBooster& booster, Vec2 at) {
  KitButton& face = Kit::AddPictureButton(parent, booster.ItemName(), {at, kSize}, booster.icon, [] {});
  Node& node = face.GetNode();
  // Kept inactive while it is put together: OnEnable calls Refresh, which uses the booster, the
  // button, the lock and the counter, so all four must be set first.
  node.SetActive(false);

  auto& self = node.Add<BoosterButton>();
  self.booster = booster;
  self.button = face;
  self.lockIcon = Kit::AddIcon(node, "Lock", {{52, -48}, {84, 84}}, "lock").GetNode();
  self.counter = Kit::AddBadge(node, "CounterBG", {60, -52});
  self.counter->GetNode().name = "Counter";
  // Like parts of all buttons share a sorting order, and so a draw call.
  int order = 0;
  for (const char* part : {"", "Icon", "Lock", "CounterBG", "CounterBG/Counter"}) {
    (*part ? node.Child(part) : node).Add<Canvas>("UI Canvas", ++order);
  }
  // The face was made with an empty action because the component did not exist yet; this is the
  // real one.
  face.onClick.Subscribe(self, [&self] { self.OnClick(); });
  node.SetActive(true);
  return self;
}

// The pause set by Select makes this false, so no other booster button reacts while one is picked.
bool BoosterButton::IsBoardReady() {
  return SessionInfo::WaitsForMove() && !SessionAssistant::main->paused &&
         !FieldAssistant::main->isAddingHeadStartBooster;
}

void BoosterButton::OnEnable() {
  ItemCounter::refresh.Resubscribe(*this, [this] { Refresh(); });
  // Catches up with changes announced while the button was disabled and not subscribed.
  Refresh();
}

void BoosterButton::OnDisable() { ItemCounter::refresh.Unsubscribe(*this); }

int BoosterButton::Owned() const {
  return Core::Instance().amuletsManager->GetCurrentAmuletOwned(booster->itemID);
}

Node& BoosterButton::Icon() const { return button->sign->GetNode(); }

void BoosterButton::Refresh() {
  isLocked = !Utilities::CheckRequirements(SaveManager::publicData().currentRoom,
                                           BoosterRow(booster->itemID).requirements);
  button->SetTone(isLocked ? Tone::Grey : Tone::Cream);
  button->sign->color = isLocked ? kLockedTint : Color::White();
  lockIcon->SetActive(isLocked);

  // The counter is the label inside the badge, so its parent is the badge to hide or recolour.
  Node& badge = *counter->GetNode().Parent();
  badge.SetActive(!isLocked);
  badge.Require<Image>().sprite = Kit::WindowSprite(Owned() > 0 ? "badge" : "green_round_btn_on");
  // Owning 3 shows 3 on the plain badge; owning none shows a plus on the green one, which invites
  // a purchase.
  counter->Show(Owned() > 0 ? Utilities::AddCommas(Owned()) : "+");
}

bool BoosterButton::IsAllowedByLevel() const {
  const SessionInfo::Settings& settings = SessionInfo::current->settings;
  return booster->Is<ISingleUseBooster>() ? settings.sBoostersEnable : settings.mBoostersEnable;
}

void BoosterButton::OnClick() {
  if (!IsBoardReady() || !IsAllowedByLevel()) return;
  PlayClickSound();
  // The lock is tested before the stock, so a locked booster cannot be used even if some are
  // owned.
  if (isLocked) return ExplainLock();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  if (Owned() > 0) return Select();
  // The store is filled before it opens, so that it shows the booster that was clicked.
  WBuyBoosters::store->UpdateData(*booster, false);
  SessionAssistant::main->ShowStore();
}

void BoosterButton::ExplainLock() const {
  // Shown one higher than the table's value: 9 reads as level 10.
  const int level = BoosterRow(booster->itemID).UnlockAtLevel() + 1;
  Core::Instance().tooltipManager->ShowTooltip({
      .description = FillPhrase(
          Utilities::GetTranslationText("unlock_booster_game_level", "Unlocks at level {0}"), level),
      .position = GetNode().LocalToWorld({-kSize.x / 4, 0}),
      .arrow = TooltipArrow::LEFT,
      .width = kTooltipWidth,
      .theme = TooltipTheme::Black,
  });
}

void BoosterButton::Select() {
  Audio::PlaySound("Sounds/SFX/booster_select");
  SessionAssistant::main->paused = true;
  // For the item Hammer this raises hammer_booster_clicked, so renaming an item also changes its
  // event.
  DialogueChannels::DialogueEvent.Raise(ToLower(booster->ItemName()) + "_booster_clicked");
  SessionInfo::current->mBooster = booster;
  SessionInfo::current->boosterSelected = true;
  BoosterUI::main->SetCancelBtn(*button);
}

}  // namespace tilenook
