/*
 * Runs the page shown when an attempt is lost, which sells more moves or lets the player give up.
 * Each time the page is enabled, it derives a tier from the number of purchases so far, and that
 * tier sets the price, the bonus icons shown and the boosters PlayOn adds. PlayOn pays, adds the
 * moves and resumes the session; GiveUp goes on to the free-moves window or to the route out.
 * After either, blockClick stops further presses until the page is enabled again.
 */
#include "ui/level/w_level_failed.h"

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "engine/widgets/layout.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/amulets_manager.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/target_panel.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/balances/global_panel_controller.h"
#include "ui/kit/parts.h"
#include "ui/level/attempt.h"
#include "ui/level/moves_offer.h"
#include "ui/panels/panel_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr int kPlayOnMoves = 5;
// The tier indexes this table and runs from 0 to the size of kBonuses, so there must be one more
// price than there are bonuses.
constexpr std::array kCosts{12, 25, 35, 50};
// Each tier adds the next of these.
constexpr std::array kBonuses{AmuletID::DoubleDrill, AmuletID::DoubleBomb, AmuletID::DoubleBattery};

PanelController& GemsPanel() { return *SessionAssistant::main->gemsPanel; }

// A normal level allows two ads for moves, or one where IsSpenderBaseOnStatus is true, and an ad
// must be ready.
bool CanOfferFreeMoves() {
  const int allowed = Core::Instance().IsSpenderBaseOnStatus() ? 1 : 2;
  return LevelData::Instance().IsNormalLevel() &&
         SessionInfo::current->totalWatchAdsForMovesInThisLevel < allowed &&
         WrapperClass::IsAdReady(AdsID::Helper, AdsTarget::LevelFailed);
}

}  // namespace

int WLevelFailed::GetCost(int currentTier) { return kCosts.at(currentTier); }

void WLevelFailed::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {1160, 940}, .closeButton = false, .at = {0, -10}});
  title = Kit::TitleOf(frame);
  Kit::AddLabel(frame, "Caption", {{0, 322}, {900, 60}}, Style::kCaption.Sized(44),
                {"goals_missing", "Still to go:"});
  Node& goals = Kit::AddGroup(frame, "Targets", {{0, 222}, {1000, TargetCounter::kSize.y}});
  goals.Add<RowLayout>();
  goals.Add<TargetPanelPreview>(PreviewType::Current);

  offer = MovesOffer::Build(frame, {{0, -10}, {1020, 320}});
  Kit::AddButton(frame, "giveup", {{-315, -305}, {380, 150}}, Tone::Red, {"give_up", "Give up"});
  playOnBtn = Kit::AddButton(frame, "play", {{205, -305}, {600, 150}}, Tone::Green);
  weeklyEventWarning =
      Kit::AddLabel(frame, "Weekly Event Warning", {{0, -36}, {1200, 60}, Anchor::kBottom},
                    Style::kOutlined.Sized(40), {"last_token_warning", "This was your last token!"})
          .GetNode();
}

void WLevelFailed::OnStart() { Core::Instance().gemsManager->SetPanel(GemsPanel().GetNode(), false); }

void WLevelFailed::OnEnable() {
  blockClick = false;
  GemsPanel().TweenIn();
  title->Show(SessionInfo::current->OutOfLimit() ? Phrase("out_of_moves", "Out of moves!")
                                                 : Phrase("no_more_matches", "No more matches!"));
  const auto& weekend = SaveManager::privateData().weeklyEventProgress;
  // The progress may be absent, so it is tested before currentBypass is read.
  weeklyEventWarning->SetActive(LevelData::Instance().currentLevelType == LevelType::WeeklyEvent && weekend &&
                                weekend->currentBypass == 0);

  // From the third purchase on, the tier stays at 3. After two purchases it is 2: the price is 35
  // and the bonuses are DoubleDrill and DoubleBomb. After five it is 3, with a price of 50 and all
  // three bonuses.
  tier = std::min(SessionInfo::current->playOnCount, static_cast<int>(kBonuses.size()));
  std::vector<std::string> icons(tier);
  for (int i = 0; i < tier; ++i) icons[i] = BoosterRow(kBonuses[i]).sprite;
  offer->Show(kPlayOnMoves, icons);
  playOnBtn->label->Show(FillPhrase(Utilities::GetTranslationText("play_on", "Play on {0}"),
                                    Utilities::GetIcon("gem") + Utilities::AddCommas(GetCost(tier))));
  playOnBtn->SetTone(Core::Instance().gemsManager->HasAmount(GetCost(tier)) ? Tone::Green : Tone::Grey);
}

void WLevelFailed::Press(std::string_view button) {
  if (blockClick) return;
  if (button == "play") PlayOn();
  if (button == "giveup") GiveUp();
}

void WLevelFailed::PlayOn() {
  // A failed payment returns before blockClick is set, so the page goes on answering.
  if (!Core::Instance().gemsManager->TrySubtract(GetCost(tier), GemSpending::AddMove, true)) return;
  blockClick = true;
  for (int i = 0; i < tier; ++i) LevelData::Instance().usedBoosterID.push_back(&BoosterRow(kBonuses[i]));
  // Raises the tier for the next loss; tier itself keeps its value until OnEnable.
  ++SessionInfo::current->playOnCount;
  SessionInfo::current->AddMoves(kPlayOnMoves);
  Audio::PlaySound("Sounds/SFX/extra_moves");
  SessionAssistant::main->Continue();
  GemsPanel().TweenOut();
  LogMovesBought();
}

void WLevelFailed::GiveUp() {
  blockClick = true;
  GemsPanel().TweenOut();
  if (CanOfferFreeMoves()) {
    // Only this page is hidden here, and oneShotFailed is not yet set, since the player may still
    // get moves for an ad.
    UIAssistant::main->SetPanelVisible(Name(), false);
    Windows().ShowWindow("Game/WFreeMoves");
    return;
  }
  UIAssistant::main->HideAll();
  if (LevelData::Instance().IsNormalLevel()) SaveManager::privateData().oneShotFailed = true;
  RouteAfterGivingUp();
}

}  // namespace tilenook
