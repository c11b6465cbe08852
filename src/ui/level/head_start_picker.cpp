/*
 * Shows the head-start boosters as a row of buttons and keeps the player's choice in
 * selectedBoosters. Build makes one item for each head-start row of the booster table, and OnStart
 * begins a one-second tick that follows the unlimited periods. Taps, ticks and Preselect change
 * the choice, and UpdateView draws it from the inventory, the save and that list. When the level
 * is about to start, Spend takes the chosen boosters and hands them over. Boosters are compared by
 * pointer, so the rows passed in must be those of the booster table itself.
 */
#include "ui/level/head_start_picker.h"

#include "board/level/level_data.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/widgets/layout.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/interface.h"
#include "progression/amulets_manager.h"
#include "rules/boosters/w_buy_boosters.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kItemSize = 216;
constexpr float kTooltipWidth = 350;
constexpr Color kChallengeColor{1, 0.19f, 0.19f, 1};

int Owned(const BoosterDataRow& row) {
  return Core::Instance().amuletsManager->GetCurrentAmuletOwned(row.Id());
}

// Zero or less means that no period is running. A booster other than these three is measured from
// a default DateTime.
double UnlimitedSecondsLeft(const BoosterDataRow& row) {
  const PrivateData& data = SaveManager::privateData();
  DateTime end;
  if (row.Id() == AmuletID::DoubleDrill) end = data.infiniteDrillEndDate;
  if (row.Id() == AmuletID::DoubleBomb) end = data.infiniteBombEndDate;
  if (row.Id() == AmuletID::DoubleBattery) end = data.infiniteBatteryEndDate;
  return (end - GameTime::Now()).TotalSeconds();
}

// The level is shown one higher than the count of levels played that unlocks it: with unlockAt 9,
// the tenth level is the first to allow the booster, so the text says 10.
void ExplainLock(const Node& item, int unlockAt) {
  Core::Instance().tooltipManager->ShowTooltip({
      .description = FillPhrase(Utilities::GetTranslationText("unlock_at_game_level", "Unlocks at level {0}"),
                                unlockAt + 1),
      .position = item.LocalToWorld({0, kItemSize / 2}),
      .arrow = TooltipArrow::BOTTOM,
      .width = kTooltipWidth,
      .theme = TooltipTheme::Black,
  });
}

}  // namespace

HeadStartPicker& HeadStartPicker::Build(Node& frame, float y) {
  Kit::AddLabel(frame, "Caption", {{0, y + 200}, {800, 64}}, Style::kCaption.Sized(46),
                {"select_boosters", "Pick a head start"});
  Node& well = Kit::AddSurface(frame, "Boosters", {{0, y}, {840, 300}}, Surface::Inset);
  well.Add<RowLayout>(44);
  // The picker sits on the same node as the row layout, so the groups that AddItem puts under
  // GetNode() are lined up by it.
  auto& picker = well.Add<HeadStartPicker>();
  for (const BoosterDataRow& row : BoosterData::Instance().Rows) {
    if (row.IsHeadStart()) picker.AddItem(row);
  }
  return picker;
}

void HeadStartPicker::AddItem(const BoosterDataRow& row) {
  Node& node =
      Kit::AddGroup(GetNode(), "Booster " + ReplaceAll(row.name, "_", " "), {.size = Vec2{kItemSize}});
  Item item{.row = &row, .face = node.Add<Image>()};
  // Captures the index and not the item, because a later push_back can move the items in memory.
  // The index is right only as long as this item is pushed at the end of this same call.
  Kit::MakeButton(node, [this, index = items.size()] { BoosterClick(items[index]); });
  item.boosterImage = Kit::AddIcon(node, "Booster Image", {{0, 10}, {156, 156}}, row.sprite);

  const Place corner{{72, -70}, {90, 90}};
  Node& count = Kit::AddGroup(node, "Count BG", corner);
  item.countBG = count.Add<Image>();
  // Shrinks the border in the proportion of this badge's height to that of a full button.
  item.countBG->borderScale = corner.size.y / Kit::kButtonSize.y;
  item.countText = Kit::AddLabel(count, "Count Text", {{0, 6}, {60, 56}}, Style::kOnDark);
  Kit::AddIcon(count, "Locked Icon", {{0, 2}, {72, 72}}, "lock");
  Kit::AddPicture(count, "Check", {{0, 6}, {58, 58}}, "AllScene/AllScene/glyph_check");

  Kit::AddPicture(node, "InfiniteIcon", {{-62, -68}, {96, 60}}, "AllScene/AllScene/infinite_sign");
  // AddCounter gives the label inside the pill. UpdateItem therefore hides the pill by its node
  // name, as it does the padlock, the tick and the infinity sign, and renaming one of them here
  // means changing it there too.
  item.durationText = Kit::AddCounter(node, "InfiniteDurationBG", {{8, 108}, {196, 50}}, "clock");
  items.push_back(item);
}

void HeadStartPicker::OnStart() {
  // The repeat is set up before the first update, because that update cancels it when no booster
  // is unlimited. In the other order there would be nothing to cancel yet.
  CallRepeating(1, 1, [this] { UpdateCooldown(); });
  UpdateCooldown();
}

// Skips boosters the player has none of and those already chosen, so no row enters the list twice.
// It does not redraw: after OnStart the caller needs UpdateView to make the change visible.
void HeadStartPicker::Preselect(const std::vector<const BoosterDataRow*>& rows) {
  for (const BoosterDataRow* row : rows) {
    if (Owned(*row) > 0 && !Contains(selectedBoosters, row)) selectedBoosters.push_back(row);
  }
}

void HeadStartPicker::UpdateCooldown() {
  for (Item& item : items) {
    const double left = UnlimitedSecondsLeft(*item.row);
    // Stores the new state and yields the old one, so the end of a period is noticed on one tick
    // only. With 0.5 seconds left the booster stays chosen, and on the next tick it is dropped.
    // Without the old state, each tick would also undo choices the player made by hand.
    const bool wasInfinite = std::exchange(item.isInfinite, left > 0);
    if (item.isInfinite) {
      item.durationText->Show(CooldownManager::GetCooldownTextFromTimeLeft(left));
      if (!Contains(selectedBoosters, item.row)) selectedBoosters.push_back(item.row);
    } else if (wasInfinite) {
      std::erase(selectedBoosters, item.row);
    }
  }
  UpdateView();
  // The tick is needed only for the countdowns, so it ends with the last of them.
  if (std::ranges::none_of(items, &Item::isInfinite)) CancelCalls();
}

void HeadStartPicker::UpdateView() {
  for (const Item& item : items) UpdateItem(item);
}

void HeadStartPicker::UpdateItem(const Item& item) const {
  // An offer or an unlimited period can choose a booster before its level, and the player must see that.
  const bool selected = Contains(selectedBoosters, item.row);
  const bool locked = !selected && !Utilities::CheckRequirements(SaveManager::publicData().currentRoom,
                                                                 item.row->requirements);
  const int owned = Owned(*item.row);

  // A later case wins over an earlier one: with 3 owned the badge is red and shows the number,
  // with none it is the green plus, and a chosen booster has the confirm badge either way.
  const char* badge = owned > 0 ? "red_round_btn_on" : "green_add_button";
  if (selected) badge = "confirm_button_on";
  // A locked one looks like a locked power-up in a level: a grey button with a bare padlock.
  item.countBG->sprite = Kit::WindowSprite(badge);
  // The badge is made clear instead of inactive because the padlock is its child and would vanish
  // with it.
  item.countBG->color = locked ? Color::Clear() : Color::White();
  item.face->sprite = Kit::WindowSprite(locked ? "grey_round_btn_on" : "blue_round_btn_on");
  (locked ? Utilities::AddGrayscaleEffect : Utilities::RemoveGrayscaleEffect)(item.boosterImage->GetNode());
  item.countText->Show(Utilities::AddCommas(owned));
  item.countText->GetNode().SetActive(!locked && !selected && owned > 0);

  Node& node = item.face->GetNode();
  node.Child("Count BG/Locked Icon").SetActive(locked);
  node.Child("Count BG/Check").SetActive(selected);
  node.Child("InfiniteIcon").SetActive(item.isInfinite);
  node.Child("InfiniteDurationBG").SetActive(item.isInfinite);
}

// A chosen booster passes the lock test, so one that an offer picked early can still be put back.
// The tap event is raised for an unlimited booster too, although its choice then stays as it is.
void HeadStartPicker::BoosterClick(const Item& item) {
  PlayClickSound();
  const bool selected = Contains(selectedBoosters, item.row);
  const int unlockAt = item.row->UnlockAtLevel();
  if (!selected && SaveManager::publicData().currentLevelPlayed < unlockAt) {
    return ExplainLock(item.face->GetNode(), unlockAt);
  }
  onUnlockedTap.Raise();
  if (item.isInfinite) return;

  if (selected) {
    std::erase(selectedBoosters, item.row);
  } else if (Owned(*item.row) > 0) {
    selectedBoosters.push_back(item.row);
    Audio::PlaySound("Sounds/SFX/booster_select");
    Node& picture = item.boosterImage->GetNode();
    // A punch that is still running is left to finish, so quick taps do not start another from a
    // half-changed scale.
    if (!IsTweening(picture)) TweenPunchScale(picture, 0.25f, 0.35f, 6);
  } else {
    // The callback is wrapped because the purchase window may outlive this picker. It only redraws
    // the count: a bought booster still needs a tap to be chosen.
    Windows().ShowWindow(WBuyBoosters::kPath, BuyBoosterData{item.row, IfAlive([this] { UpdateView(); })});
  }
  UpdateView();
}

// Unlimited boosters are returned and counted but not taken from the inventory. With an unlimited
// drill and one of 2 owned bombs chosen, the bombs drop to 1, and both rows are recorded and
// returned. The choice is not cleared, so a second call would take the bombs again.
std::vector<const BoosterDataRow*> HeadStartPicker::Spend() const {
  for (const Item& item : items) {
    if (item.isInfinite || !Contains(selectedBoosters, item.row)) continue;
    Core::Instance().amuletsManager->DecreaseCurrentAmuletOwned(item.row->Id());
  }
  LevelData::AddLevelSpendingData(LevelSpendingType::HeadStartBooster,
                                  static_cast<int>(selectedBoosters.size()));
  return selectedBoosters;
}

void ShowLevelTitle(Node& frame) {
  const LevelData& levels = LevelData::Instance();
  Label& title = Kit::TitleOf(frame);
  if (levels.IsNormalLevel() && levels.HasPassedNormalLeveling()) {
    title.SetStyle(Style::kTitle.Colored(kChallengeColor).Outlined(Color::White()));
  }
  title.Show(levels.Title());
}

}  // namespace tilenook
