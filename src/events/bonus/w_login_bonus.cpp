/*
 * Draws one calendar page and pays out its prize for today, plus a few gems for watching an ad.
 * Create fills the slots first, because that is how `today` gets set, and the buttons are placed
 * and shown by it. `today` is the single sign that a prize is waiting: the claim empties it, and
 * WBonus reads it through CanClaimBonus to allow closing. The slots are filled once, so a claim
 * repaints its own slot instead of building the page again.
 */
#include "events/bonus/w_login_bonus.h"

#include <fmt/format.h>

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "events/bonus/w_bonus.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/interface.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/translation.h"
#include "services/tables/login_bonus_data.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

using State = LoginDay::State;
using Utilities::GetTranslationText;

// One entry is picked with equal chances, so repeats act as weights: 2 gems come up five times in
// eight, 3 twice and 4 once. The ad button's text promises 2-4 and has to agree with this list.
constexpr std::array kGemsReward = {2, 2, 2, 2, 2, 3, 3, 4};

// By state. A small slot is tinted, and the large one has a picture of its own.
constexpr std::array kColors = {Color::Hex(0xd4c8c4), Color::Hex(0x8aebff), Color::Hex(0xf7d28c)};
constexpr std::array kBigSprites = {"Events/bonus/big_claimed", "Events/bonus/big_today",
                                    "Events/bonus/big_later"};

constexpr int kColumns = 3;
const Vec2 kSlotSize{240, 260};
const Vec2 kFirstSlot{-396, 140};
const Place kBigSlot{{376, 8}, {284, 524}};

// The name is what tells the two kinds apart. AddDays calls the large slot "Big Day" and the
// others "Day 1" and so on, so renaming them changes how they are drawn.
bool IsBig(const Node& slot) { return ContainsText(slot.name, "Big"); }

// Serves both the first drawing and the repaint after a claim. It looks children up by name, so
// FillSlot must have added them already.
void ShowState(Node& slot, State state) {
  auto& card = slot.Require<Image>();
  if (IsBig(slot)) {
    // The arrays follow the order of LoginDay::State, and a new state needs an entry in both.
    card.sprite = Resources::LoadSprite(kBigSprites.at(static_cast<size_t>(state)));
  } else {
    card.color = kColors.at(static_cast<size_t>(state));
  }
  slot.Child("Check").SetActive(state == State::Claimed);
  slot.Child("ItemContent/Rays").SetActive(state == State::Today);
  slot.Child("ItemContent/Image").Require<Image>().SetAlpha(state == State::Claimed ? 0.55f : 1);
}

void FillSlot(Node& slot, const LoginDay& day) {
  const LoginBonusDataRow& row = LoginBonusData::Instance().Rows.at(day.row);
  const Vec2 size = slot.GetRect().Size();
  const float iconSize = IsBig(slot) ? 240 : 132;
  slot.Add<Image>(Resources::LoadSprite("Events/bonus/day"));

  Node& content = Kit::AddLayer(slot, "ItemContent");
  Kit::AddRays(content, "Rays", {{0, -6}, Vec2{size.x * 0.92f}});
  Kit::AddPicture(content, "Image", {{0, -4}, Vec2{iconSize}}, "").sprite =
      IsBig(slot) ? Kit::WindowSprite("dailyreward_gem") : Kit::IconSprite(row.prize);
  Kit::AddLabel(content, "DayText", {{0, -42}, {size.x - 50, 50}, Anchor::kTop}, Style::kOutlined.Sized(36))
      .Show(FillPhrase(GetTranslationText("day_txt", "Day {0}"), day.day));
  // For an infinite life prize the quantity is a length of time, and for the others a count.
  Kit::AddLabel(content, "Amount", {{0, IsBig(slot) ? 100 : 52}, {size.x - 50, 76}, Anchor::kBottom},
                Style::kOutlined.Sized(IsBig(slot) ? 68 : 46))
      .Show(ContainsText(row.prize, "infinite_life") ? CooldownManager::GetDurationText(row.qty)
                                                     : "+" + Utilities::AddCommas(row.qty));
  Kit::AddIcon(slot, "Check", {{iconSize * 0.36f, -10}, {112, 112}}, "tick");
  // Comes last because it needs the check mark, rays and picture added above.
  ShowState(slot, day.state);
}

}  // namespace

WLoginBonus& WLoginBonus::Create(Node& container) {
  Node& node = Kit::AddLayer(container, "Login Calendar");
  auto& tab = node.Add<WLoginBonus>();
  Kit::AddLabel(node, "Total", {{0, 308}, {900, 60}}, Style::kHeading.Sized(44))
      .Show(FillPhrase(GetTranslationText("total_login_days"),
                       Utilities::AddCommas(SaveManager::privateData().totalLoginDays)));
  // Sets `today`, which the button positions and CanClaimBonus below depend on.
  tab.AddDays();

  const bool hasAd = WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::LoginBonus);
  // Two buttons stand 250 to either side of the middle, and a single one stands in the middle.
  const float apart = hasAd && tab.today ? 250 : 0;
  KitButton& ads = Kit::AddSignedButton(node, "ads", {{-apart, -335}, {480, 140}}, Tone::Blue, "video", {});
  ads.label->Show(FillPhrase(GetTranslationText("free_gems", "FREE 2-4 gems"), "2-4"));
  tab.adsButton = ads.GetNode();
  tab.adsButton->SetActive(hasAd);
  tab.claimBtn =
      Kit::AddButton(node, "claim", {{apart, -335}, {420, 140}}, Tone::Green, {"claim", "Claim"}).GetNode();
  tab.claimBtn->SetActive(tab.CanClaimBonus());
  Utilities::TweenPunchScaleButton(*tab.claimBtn);
  tab.reminder = Kit::AddLabel(node, "Reminder", {{0, -335}, {1000, 70}}, Style::kCaption.Sized(42),
                               {"login_bonus_reminder", "Drop by every day for more prizes!"})
                     .GetNode();
  // Has to follow both SetActive calls, since it reads whether the buttons are shown.
  tab.ShowReminder();
  return tab;
}

void WLoginBonus::AddDays() {
  const std::vector<LoginDay> page = LoginCalendarPage(SaveManager::privateData());
  for (int i = 0; i < Count(page); ++i) {
    // Rows go downwards, hence the minus: i = 4 gives cell {1, -1}, and so the position {-148,
    // -124}.
    const Vec2 cell{i % kColumns, -(i / kColumns)};
    // The last prize of the page gets the large slot to the right of the two rows of three.
    Node& slot = i + 1 == Count(page)
                     ? Kit::AddGroup(GetNode(), "Big Day", kBigSlot)
                     : Kit::AddGroup(GetNode(), fmt::format("Day {}", i + 1),
                                     {kFirstSlot + cell * (kSlotSize + Vec2{8, 4}), kSlotSize});
    FillSlot(slot, page[i]);
    // When no prize falls on this day, `today` stays empty and the claim button stays hidden.
    if (page[i].state != State::Today) continue;
    today = page[i];
    todaySlot = slot;
  }
}

// It takes the place of the buttons once they have gone.
void WLoginBonus::ShowReminder() { reminder->SetActive(!claimBtn->IsActive() && !adsButton->IsActive()); }

void WLoginBonus::OnButtonClick(std::string_view button) {
  if (button == "claim") OnClaimBonus();
  if (button == "ads") OnClaimFreeGems();
}

void WLoginBonus::OnClaimBonus() {
  if (!today) return;
  PrivateData& record = SaveManager::privateData();
  // The day and the row are stored together, as LoginCalendarPage needs both to find the next
  // prize.
  record.lastDayLoginBonusClaimed = record.totalLoginDays;
  // Takes the row and empties `today` in one step. A second click then returns at the top, and
  // UpdateView below already finds nothing to claim.
  record.lastIndexLoginBonusClaimed = std::exchange(today, std::nullopt)->row;
  const LoginBonusDataRow& row = LoginBonusData::Instance().Rows.at(record.lastIndexLoginBonusClaimed);
  Audio::PlaySound("Sounds/SFX/win_prize");
  Utilities::AddRegular(Utilities::ParseRegular(fmt::format("{} {}", row.qty, row.prize)), true,
                        todaySlot->Position());
  // Saving after both the record and the reward keeps the two together in the save.
  SaveManager::SaveGame();

  ShowState(*todaySlot, State::Claimed);
  TweenScale(todaySlot->Child("Check"), 2.2f, 0.35f).From().SetEase(Ease::OutBack);
  Kit::AddSparkleBurst(*todaySlot, 18, 2).Play();
  claimBtn->SetActive(false);
  ShowReminder();
  // Lets the window show its close button and drop the badge from the calendar's tab.
  GetNode().GetInParents<WBonus>()->UpdateView();
  WrapperClass::LogEvent("Claim Login Bonus");
}

void WLoginBonus::OnClaimFreeGems() {
  // The handler is set before the ad starts, and the gems are paid there, not at the click. It
  // holds `this`, hence IfAlive.
  WrapperClass::OnRewardGranted = IfAlive([this] { AdsGranted(); });
  WrapperClass::ShowAd(AdsID::Neutral, AdsTarget::LoginBonus);
}

void WLoginBonus::AdsGranted() {
  Audio::PlaySound("Sounds/SFX/win_prize");
  Core::Instance().gemsManager->Add(Random::Game().Pick(kGemsReward), true, adsButton->Position());
  WrapperClass::LogEvent("Watch LoginBonus Ad");
  // The button is not shown again, so each opening of the window gives one ad reward at most.
  adsButton->SetActive(false);
  ShowReminder();
}

}  // namespace tilenook
