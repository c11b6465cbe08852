/*
 * Holds the login calendar and the daily items as two tabs in one frame and decides which of them
 * is seen. Build creates both tabs up front, and SwitchTab only stores a name. UpdateView then
 * derives the rest from that name and the current rewards, so both tabs call it after a claim.
 * Build has to run before it, as it sets the nodes that UpdateView uses.
 */
#include "events/bonus/w_bonus.h"

#include "decor/decor_scene_controller.h"
#include "engine/storage/resources.h"
#include "events/bonus/daily_reward.h"
#include "events/bonus/daily_reward_window.h"
#include "events/bonus/w_login_bonus.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr const char* kLoginTab = "loginTab";
constexpr const char* kDailyTab = "dailyTab";
constexpr float kShiftForTabs = 88;
constexpr Color kUnselected{0.75f, 0.75f, 0.75f, 1};

void AddTab(Node& tabs, std::string name, float y, SpriteRef picture) {
  Node& tab = Kit::AddSurface(tabs, std::move(name), {{0, y}, {164, 190}}, Surface::Card);
  Kit::MakeButton(tab);
  Kit::AddPicture(tab, "Icon", {{0, 4}, {124, 124}}, "").sprite = std::move(picture);
  Label& mark = Kit::AddBadge(tab, "Notification", {62, 76});
  mark.Show("!");
  TweenPunchRotation(*mark.GetNode().Parent(), 10, 0.8f).SetLoops(kEndless, Loop::Yoyo);
}

// The badge tells of something to claim whether or not the tab is selected.
void ShowTab(Node& tab, bool isSelected, bool hasClaim) {
  tab.Require<Image>().color = isSelected ? Color::White() : kUnselected;
  tab.Child("Notification").SetActive(hasClaim);
}

}  // namespace

void WBonus::Build(Node& root) {
  Controller().closableByPressingBack = false;
  frame = Kit::AddWindowFrame(root, {.size = {1340, 930}});
  windowContainer = Kit::AddGroup(*frame, "Container", {{}, {1040, 930}});
  loginBonusWindow = WLoginBonus::Create(*windowContainer);
  dailyRewardWindow = DailyRewardWindow::Create(*windowContainer);
  tabContainer = Kit::AddGroup(*frame, "Tabs", {{-528, 70}, {164, 400}});
  AddTab(*tabContainer, kLoginTab, 100, Resources::LoadSprite("DecorScene/hub/calendar"));
  AddTab(*tabContainer, kDailyTab, -100, Kit::IconSprite("gift"));
}

void WBonus::OnCreate() { SwitchTab(DailyReward::AnyRewardToClaim() ? kDailyTab : kLoginTab); }

void WBonus::SwitchTab(std::string_view tabName) {
  selectedTab = tabName;
  UpdateView();
}

void WBonus::UpdateView() {
  const bool hasItems = !DailyReward::GetAllActiveDailyReward().empty();
  // The last item may have gone while its tab was open, so the choice falls back to the calendar.
  if (!hasItems) selectedTab = kLoginTab;
  const bool showsLogin = selectedTab == kLoginTab;

  tabContainer->SetActive(hasItems);
  // The content moves right to make room for the tab strip, and sits in the middle when the strip
  // is hidden.
  windowContainer->GetRect().SetAnchoredPosition({hasItems ? kShiftForTabs : 0, 0});
  ShowTab(tabContainer->Child(kLoginTab), showsLogin, loginBonusWindow->CanClaimBonus());
  ShowTab(tabContainer->Child(kDailyTab), !showsLogin, DailyReward::AnyRewardToClaim());
  Kit::TitleOf(*frame).Show(showsLogin ? Phrase{"login_bonus", "Login Bonus"}
                                       : Phrase{"daily_reward", "Daily Reward"});
  // The calendar is left only by taking today's prize.
  frame->Child("close").SetActive(!showsLogin || !loginBonusWindow->CanClaimBonus());

  loginBonusWindow->GetNode().SetActive(showsLogin);
  dailyRewardWindow->GetNode().SetActive(!showsLogin);
  // The item list is rebuilt here on each update, while the calendar keeps the slots it was
  // created with.
  if (!showsLogin) dailyRewardWindow->Show();
}

void WBonus::OnUpdate() {
  // Build turns off the usual closing by the back key, so that the key works only while the close
  // button is there. The button is tested first, which leaves the key unconsumed when the window
  // has to stay open.
  if (frame->Child("close").IsActive() && ConsumeBackKey()) CloseWindow();
}

void WBonus::OnButtonClick(std::string_view button) {
  WindowBase::OnButtonClick(button);
  if (button == kLoginTab || button == kDailyTab) SwitchTab(button);
}

void WBonus::OnWindowClosed() {
  PlayClickSound();
  // The window can close where there is no hub scene, and then there is no UI to bring back.
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

}  // namespace tilenook
