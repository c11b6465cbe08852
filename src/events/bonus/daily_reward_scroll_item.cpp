/*
 * Builds one row of the daily reward list: a picture, texts, two overlaid gauges and, when
 * something is due, a claim button. The row is a snapshot of the saved item; after a claim the
 * button asks the window to update its view.
 */
#include "events/bonus/daily_reward_scroll_item.h"

#include "engine/audio/audio.h"
#include "events/bonus/daily_reward.h"
#include "events/bonus/w_bonus.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"

namespace tilenook::DailyRewardScrollItem {
namespace {

using Utilities::GetTranslationText;

// A width of 440 around -30 runs from -250 to 190, between the picture's edge at -272 and the
// button's at 237.
constexpr float kTextX = -30;
constexpr float kTextWidth = 440;

// Tries the item's own window sprite, then its icon, then a gem as the last resort.
SpriteRef Picture(const std::string& id) {
  if (SpriteRef own = Core::Instance().WindowSprite(id)) return own;
  if (SpriteRef icon = Core::Instance().Icon(id)) return icon;
  return Kit::WindowSprite("dailyreward_gem");
}

// Between the picture and the claim button, clear of both in either direction of reading.
void AddTexts(Node& row, const std::string& id, const DailyRewardItem& item) {
  const std::string name = Utilities::AddSpacesToSentence(Utilities::SnakeCaseToPascalCase(id));
  Kit::AddLabel(row, "Title", Kit::InReadingDirection({{kTextX, 80}, {kTextWidth, 60}}),
                Style::kHeading.Sized(48).Left())
      .Show(GetTranslationText(id, name));
  Kit::AddLabel(row, "Description", Kit::InReadingDirection({{kTextX, 2}, {kTextWidth, 96}}),
                Style::kCaption.Sized(32).Left())
      .Show(FillPhrase(GetTranslationText("reward_per_day", "Reward / Day : {0}\nReward(s) left : {1}"),
                       {DailyReward::GetDailyRewardString(item), DailyReward::GetRewardLeftString(item)}));
}

// The days claimed in green, over those that wait in gold.
void AddGauges(Node& row, const DailyRewardItem& item) {
  const Place place = Kit::InReadingDirection({{105, -78}, {710, 50}});
  const auto share = [&](int days) {
    return InverseLerp(0, static_cast<float>(item.max), static_cast<float>(days));
  };
  const int claimed = item.max - item.count;
  // With 20 of 30 days left and 3 claimable, this bar reaches 13/30 and the one above it 10/30;
  // the strip between them is what a claim would pay.
  Kit::AddProgressBar(row, "Claimable", place, true)
      .SetValue(share(claimed + DailyReward::ClaimableDays(item)));
  ProgressBar& done = Kit::AddProgressBar(row, "Claimed", place);
  // The upper bar's background has to be clear, or it would hide the lower bar.
  done.GetNode().Require<Image>().color = Color::Clear();
  done.SetValue(share(claimed));
  done.label->Show(FillPhrase(GetTranslationText("day_count", "Day : {0}"), DailyReward::GetDayString(item)));
}

}  // namespace

void Create(Node& list, float top, const std::string& id) {
  DailyRewardItem& item = SaveManager::privateData().dailyRewards.at(id);
  // The reference leads into the record itself, so the id filled in here stays with the item.
  if (item.id.empty()) item.id = "monthly_pass";
  Node& row =
      Kit::AddSurface(list, id, {{0, -top - kHeight / 2}, {990, kHeight - 6}, Anchor::kTop}, Surface::Card);
  Kit::AddPicture(row, "Icon", Kit::InReadingDirection({{-372, 4}, {200, 200}}), "").sprite = Picture(id);
  AddTexts(row, id, item);
  AddGauges(row, item);
  if (!DailyReward::RewardCanClaim(item)) return;
  // The callback keeps its own copy of the id and not the item, which the claim may erase. The
  // list has to be inside a WBonus for the callback to have a window to update.
  Kit::AddButton(row, "claim", Kit::InReadingDirection({{352, 36}, {230, 116}}), Tone::Green,
                 {"claim", "Claim"}, [id, window = Ref(list.GetInParents<WBonus>())] {
                   Audio::PlaySound("Sounds/SFX/win_prize");
                   // Claims before updating the view, which then shows the changed record.
                   DailyReward::ClaimDailyReward(id);
                   window->UpdateView();
                 });
}

}  // namespace tilenook::DailyRewardScrollItem
