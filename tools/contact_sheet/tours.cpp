// What the contact sheet shows. A new window needs a line in one of these tours.

#include <fmt/format.h>

#include "board/session/session_info.h"
#include "contact_sheet/visit.h"
#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/room_list/room_look.h"
#include "decor/shop/decor_shop_item_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "drive/objects.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/canvas_group.h"
#include "events/bonus/daily_reward.h"
#include "frame/core.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/event_bus_data.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "player/player.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/star_box/level_star.h"
#include "rules/boosters/w_buy_boosters.h"
#include "rules/level_rule.h"
#include "services/localisation/translation.h"
#include "services/profile/w_profile.h"
#include "services/profile/w_select_badge.h"
#include "services/tables/booster_data.h"
#include "services/windows/w_claim_gift.h"
#include "services/windows/w_download_decor.h"
#include "ui/level/w_helper.h"
#include "ui/windows/w_claim_reward.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// A reference into the save, so the tours change the running game's data through it.
PrivateData& Own() { return SaveManager::privateData(); }

// A picture before every tap, through the opening story and its tutorials.
void FirstDay(Visit& visit) {
  visit.driver.Wait(0.5);
  visit.Shoot("start");
  Player player(visit.driver);
  int taps = 0;
  // The wait lets the screen come to rest before the picture. Two digits keep the files in order:
  // tap_02 sorts before tap_10.
  player.beforeTap = [&] {
    visit.driver.Wait(1);
    visit.Shoot(fmt::format("tap_{:02}", ++taps));
  };
  // An idle hub is not enough: the story goes on until the first category of furniture is owned.
  player.PlayUntil([] { return Player::IsHubIdle() && Player::CategoriesOwned() > 0; });
}

void Services(Visit& visit) {
  // Twenty wins, in the room with index 1, with ten of its pieces still to buy.
  visit.Return(20, 1, 10);
  visit.driver.Wait(2);
  for (const char* path : {"Title/WChangeLanguage", "AllScene/WCredits", "AllScene/WChangeProfilePicture",
                           "AllScene/WDownloadBundle", "Title/WChangeName", "AllScene/WDownloadLangPack",
                           "AllScene/WNotificationRequest"}) {
    visit.ShootWindow(path);
  }
  // This window gets its content through Init once it is open, and ShootWindow calls the function
  // before it takes the picture.
  visit.ShootWindow("AllScene/WDownloadDecor", {}, [](Node& window) {
    window.Require<WDownloadDecor>().Init(FindRoomPicture(1), GetTranslationText("bedroom"), {}, {});
  });
  visit.ShootWindow("AllScene/WLoading", GetTranslationText("loading_txt"));
  visit.ShootWindow("AllScene/WInfo", WInfoData{GetTranslationText("damaged_save_title"),
                                                GetTranslationText("unsaved_game_message")});
  // The data travels in a std::any, which can be read back only as the exact type that was put in.
  // So the callback is passed as a BadgeCallback, even with nothing in it.
  visit.ShootWindow("AllScene/WSelectBadge", BadgeCallback());
  visit.ShootWindow("AllScene/WProfile", WProfileData{.playerName = "Robin", .playerLevel = "21"},
                    [](Node& window) {
                      // The picture is to show the filled page, so the content is made opaque and
                      // the spinner hidden by hand.
                      window.Require<WProfile>().containerCG->alpha = 1;
                      window.Require<WProfile>().loadingSpinner->SetActive(false);
                    });
  visit.ShootWindow("AllScene/WClaimGift", WClaimGiftData{.items = {"3 hammer", "60 infinite_life"}});
  visit.ShootWindow("AllScene/WClaimReward", WClaimRewardData{GetTranslationText("leveloftheday_txt"),
                                                              Utilities::ParseRegular("2 hammer")});
  visit.ShootWindow("AllScene/WAdsConfirmation",
                    WConfirmationData{.title = GetTranslationText("leveloftheday_txt"),
                                      .description = GetTranslationText("watch_ad_level_of_the_day")});
}

void Hub(Visit& visit) {
  visit.Return(22, 0, 5);
  Own().lives = 2;
  visit.EnterHub();
  visit.Shoot("buttons");
  // The object's name serves as the picture's name too.
  for (const char* button : {"settings", "task", "star_box", "prestige", "changeroom"}) {
    visit.Tap(button, button);
    visit.CloseWindows();
  }
  for (const char* path : {"Decor/WMoreLives", "Decor/WCoreLoop", "Decor/WSeasonLoop", "Decor/WAchievement",
                           "Decor/WDecorRooms", "Decor/WMaxLevelNotif"}) {
    visit.ShootWindow(path);
  }
  // Only the row's address is handed over. The row itself stays in the booster table.
  visit.ShootWindow(WBuyBoosters::kPath, BuyBoosterData{&BoosterData::Instance().Rows.front()});
  // With no window open, going back in the hub asks whether to leave the game.
  visit.driver.Do("back");
  visit.Await("AllScene/WConfirmation", "exit");
  visit.CloseWindows();

  // The bubble's name isn't fixed here, so it is taken from the first item in the container. This
  // needs a piece that is still for sale, and Return left five unbought.
  Node& bubbles = *DecorSceneController::Find()->decorShopManager->decorBubbleContainer;
  visit.Tap(bubbles.GetInChildren<DecorShopItemController>()->GetNode().name, "variants");
  visit.Back();
  visit.Tap("observe", "observe");
  visit.Back();
  visit.Tap("sketch", "sketch");
  visit.Back();
  // Return set the progress to 1. It has to be raised before the window is shown.
  Own().starBoxProgress = 100;
  LevelStar::ShowWindow({});
  // The chest takes longer to open than Settle would wait, so the picture is taken directly.
  visit.driver.Wait(6);
  visit.Shoot("star_box_open");
}

// The room is a template argument so that each instance is a plain function of a Visit, as the
// table of tours needs.
template <int Room>
void FinishedRoom(Visit& visit) {
  // Room 2 comes with 84 wins. No piece is missing, so Return marks its rewards as claimed too.
  visit.Return(28 * (Room + 1), Room, 0);
  visit.EnterHub();
  visit.Shoot("finished");
  // The transformation is pictured for the first room only.
  if (Room > 0) return;
  // Raises the event by hand that a dialogue would otherwise send.
  DialogueChannels::DialogueActionEvent.Raise("show_transformation");
  visit.Await("Transformation Panel", "transformation");
}

void Lose(Visit& visit) {
  // Needs a level that waits for a move. With the count cut to 1, the player soon runs out of
  // moves.
  SessionInfo::current->design.movesCount = 1;
  Player(visit.driver).PlayUntil([] { return !Player::IsMoveDue(); });
  // Returns as soon as the level counts as lost. The page that follows may not stand yet, so the
  // callers wait for it themselves.
  Player(visit.driver).PlayUntil([] { return SessionInfo::Mode() == PlayingMode::YouLose; });
}

void Level(Visit& visit) {
  visit.Return(24, 0, 0);
  // Return hands out three of each booster. Without any, the tap on the hammer below opens the
  // store instead of picking the hammer up.
  for (int& count : Own().currentAmulet) count = 0;
  visit.EnterHub();
  visit.Tap("play", "before");
  visit.CloseWindows();
  visit.EnterLevel(25);
  visit.Tap("help", "help");
  visit.Back();
  visit.Tap("pause", "pause");
  visit.Tap("feedback", "feedback");
  visit.CloseWindows();
  visit.Tap("quit", "give_up");
  // Taps without a picture name still settle and have the screen checked.
  visit.Tap("cancel");
  visit.Back();
  // Starts the level afresh, so the store is pictured from a new board.
  visit.EnterLevel(25);
  visit.Tap("Hammer", "store");
  visit.Back();
  visit.Shoot("hammer_ad");
  visit.Back();
  visit.Shoot("board");
  visit.ShootWindow("Game/WHelper", WHelperData{"hammer", GetTranslationText("free_moves_desc")});
  // The windows below are shown over the lost level, so this comes last.
  Lose(visit);
  visit.Await("Lose", "lose");
  visit.ShootWindow("Game/WFreeMoves");
  visit.ShootWindow("Game/WUseBoosterOffer", &BoosterData::Instance().Rows.back());
}

void Boards(Visit& visit) {
  visit.Return(5, 0, 0);
  // Each level starts straight from the one before, with no way back through the hub.
  for (const int level : {12, 38, 57, 74, 88, 97, 109, 120}) {
    visit.EnterLevel(level);
    visit.Shoot(fmt::format("level_{}", level));
  }
  // Taken on the board of level 120, the last one entered. Here the hammers from Return are still
  // there, so the tap takes one in hand.
  visit.Tap("Hammer", "booster_in_hand");
}

// The table runs this walk twice, on Monday and on Wednesday.
void Quest(Visit& visit) {
  visit.Return(104, 3, 4);
  // The windows that pop up by themselves are pictured here, each under the last part of its path.
  visit.EnterHub(true);
  // Written after the pop-ups have ended and before play is tapped, so the level starts with these
  // steps.
  Own().zuvaruVuvodaStep = 4;
  Own().daruvezIdadideroStep = 2;
  visit.Tap("play", "before");
  // Several screens have an object called play, so the path says which window's button is meant.
  visit.Tap("WHeadStartBooster/Frame/play");
  visit.driver.RunUntil(Player::IsMoveDue, 30);
  Lose(visit);
  visit.Await("ProgressLoseInfo", "progress_at_stake");
  // The player goes on tapping through the pages after the loss until the retry window is open.
  Player(visit.driver).PlayUntil([] { return Windows().IsWindowCurrentlyActive("WRetryLevel"); });
  visit.Await("Game/WRetryLevel", "retry");
  visit.Tap("WRetryLevel/Frame/play");
  visit.driver.RunUntil(Player::IsMoveDue, 30);
  // Wins the level at once, without playing it.
  SessionInfo::current->rule->Complete();
  visit.Await("decor");
  visit.driver.Wait(2);  // the quest's view shows the new step
  visit.Shoot("win");
}

// A pass that pays for days, beside the login calendar; and a level of the day, lost once and then won.
void Tuesday(Visit& visit) {
  visit.Return(104, 3, 4);
  visit.EnterHub();
  // Added before the login page opens, so that the page already lists the pass.
  DailyReward::AddDailyReward({.itemId = "monthly_pass", .max = 30, .reward = "20 gem"});
  visit.Tap("login bonus", "daily_rewards");
  visit.Tap("loginTab", "login_calendar");
  visit.CloseWindows();
  // The level of the day has a window of its own, and its play button leads on to the one with the
  // boosters.
  visit.Tap("level_of_the_day", "level_of_the_day");
  visit.Tap("WLevelOfTheDay/Frame/play");
  visit.Tap("WHeadStartBooster/Frame/play");
  visit.driver.RunUntil(Player::IsMoveDue, 30);
  Lose(visit);
  visit.Await("Lose", "lose");
  // Here the level is given up by a tap, where Quest leaves that to the player.
  visit.Tap("giveup");
  visit.Await("Game/WRetryLevel", "retry");
  visit.Tap("WRetryLevel/Frame/play");
  visit.driver.RunUntil(Player::IsMoveDue, 30);
  SessionInfo::current->rule->Complete();
  // Waits for the result page to appear, then gives it two more seconds to fill before the
  // picture.
  visit.Await("Custom Result");
  visit.driver.Wait(2);
  visit.Shoot("win");
}

void Friday(Visit& visit) {
  visit.Return(104, 2, 3);
  visit.EnterHub();
  visit.Shoot("buttons");
  visit.Tap("spinwheel", "wheel");
  visit.Tap("close");
  visit.Tap("weekend", "weekend");
  visit.Tap("event_bypass", "tooltip");
  visit.Tap("help", "weekend_help");
  visit.CloseWindows();
  // ShootWindow would take its picture after two seconds, with the chest still opening. Shown
  // directly, it gets six.
  Windows().ShowWindow("Decor/WOpenEventBox");
  visit.driver.Wait(6);
  visit.Shoot("weekend_chest");
  visit.CloseWindows();
  visit.Tap("play", "collector");
  // Closing the collector's window lets the start of the level go on to the window pictured here.
  visit.Tap("WMovesCollector/Window/Frame/close", "before");
}

void Developer(Visit& visit) {
  // As in a debug build, whose panel shows from the start.
  Core::isDebugBuild = true;
  // The flag is set when the game already runs, so the panel has to be switched on by hand.
  Core::Instance().debugPanelController->GetNode().SetActive(true);
  visit.Return(11, 0, 5);
  visit.Await("toggle");
  visit.Tap("toggle", "debug_panel");
  // A second tap folds the panel away before the next buttons are needed.
  visit.Tap("toggle");
  Settings::cheatActivate = true;
  // Must come after Return, which sets the player's name. Access goes by that name.
  Settings::levelTestingAccessName = SaveManager::publicData().playerName;
  visit.Tap("play", "level_choice");
  visit.Tap("WHeadStartBooster/Frame/play");
  visit.driver.RunUntil(Player::IsMoveDue, 30);
  visit.Shoot("level");
}

}  // namespace

// Built at the first call and kept, so the reference stays valid. A row holds the name, the days
// after Monday and the walk. The name goes into the files' names and is what --tour compares, so
// it must be unique.
const std::vector<Tour>& Tours() {
  static const std::vector<Tour> tours{
      {"first_day", 0, FirstDay},
      {"services", 0, Services},
      {"hub", 0, Hub},
      {"living_room", 4, FinishedRoom<0>},
      {"bedroom", 4, FinishedRoom<1>},
      {"kitchen", 4, FinishedRoom<2>},
      {"garden", 4, FinishedRoom<3>},
      {"level", 0, Level},
      {"boards", 5, Boards},
      {"monday", 0, Quest},
      {"tuesday", 1, Tuesday},
      {"wednesday", 2, Quest},
      {"friday", 4, Friday},
      {"developer", 0, Developer},
  };
  return tours;
}

}  // namespace tilenook
