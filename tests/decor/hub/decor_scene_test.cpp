/*
 * Drives the hub as a player would and checks what its buttons, pop-ups, stars, login days and
 * room bubbles do. Tests prepare the save or the static pop-up list, enter the hub, then tap by
 * name and let game time pass before looking at windows, labels or saved data. Preparation that
 * the hub reads on entry has to come before EnterHub or in the callback given to it.
 */
#include "board/level/level_data.h"
#include "decor/hub/login_days.h"
#include "decor/hub/side_buttons.h"
#include "decor/shop/decor_shop_manager.h"
#include "decor/tables/decor_data.h"
#include "drive/commands.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/pointer.h"
#include "frame/clock/time_manager.h"
#include "frame/device/screenshot.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/star_box/level_star.h"
#include "services/tables/login_bonus_data.h"
#include "support/game/hub_test.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;

using DecorSceneTest = HubTest;

TEST_F(DecorSceneTest, PlayLeadsIntoTheLevelForOneLife) {
  EnterHub();
  EXPECT_THAT(Texts(), Contains("Level 1"));
  TapAndSettle("play");
  Do("tap WHeadStartBooster/Frame/play");
  Do("until Match3Scene");
  Do("until Wait");
  EXPECT_EQ(Saved().privateData.lives, 4);
  // The room's picture behind the board is out of focus, and kept at half the screen's size.
  const TextureRef room = Core::Instance().screenshot->GetLastCaptureTexture();
  // Stops the test here, since the next line reads the texture's size.
  ASSERT_TRUE(room);
  EXPECT_EQ(std::pair(room->Width(), room->Height()), std::pair(Screen::Width() / 2, Screen::Height() / 2));
  EXPECT_FALSE(Core::Instance().BlockInput());
  // Once the level waits for the player, neither the input block nor the cover may be left over.
  EXPECT_FALSE(Scene::Find("Level Cover"));
}

// Each language groups a balance's digits its own way, and a change of language regroups them.
TEST_F(DecorSceneTest, BalancesAreGroupedAsTheLanguageWritesThem) {
  options.language = "de";
  EnterHub(R"({"private": {"e": 1240, "f": 12500}})");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"1.240", "12.500"}));
  for (const char* button : {"settings", "language", "FR"}) TapAndSettle(button);
  // French puts a no-break space between the groups, so an ordinary space would not match.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"1\u00A0240", "12\u00A0500"}));
}

TEST_F(DecorSceneTest, WithoutALifePlayOffersMore) {
  EnterHub();
  SaveManager::privateData().lives = 0;
  TapAndSettle("play");
  EXPECT_EQ(Do("state")["windows"], Json::array({"Decor/WMoreLives"}));
}

TEST_F(DecorSceneTest, AfterTheFirstWinAnArrowPointsAtPlayOnceThePopUpsAreOver) {
  // The list is static and is filled before the hub opens, so the pop-up is already waiting on
  // entry.
  DecorSceneController::popUpActionList.emplace_back([] { Windows().ShowInfo({"Title", "Message"}); });
  EnterHub(R"({"public": {"b": 1}})");
  Wait(2);
  EXPECT_FALSE(IsShown("Play Arrow"));
  // Closes the message, and with it the last pop-up that held the arrow back.
  TapAndSettle("pos");
  EXPECT_TRUE(IsShown("Play Arrow"));
}

TEST_F(DecorSceneTest, PastTheLastLevelPlayIsRestyledAndSaysSoOnce) {
  EnterHub();
  SaveManager::publicData().currentLevelPlayed = LevelData::Instance().CurrentLevelCount();
  Hub().StartRoutine(Hub().TweenChangePlayButton());
  Wait(2);
  EXPECT_EQ(Hub().playButton->face->sprite->name, "hard_button_on");
  // The first tap shows the notice and the second goes on to the booster window. The level count
  // saved at the end is the record of the notice.
  for (const char* window : {"Decor/WMaxLevelNotif", "Decor/WHeadStartBooster"}) {
    TapAndSettle("Bottom Panel/play");
    EXPECT_EQ(Do("state")["windows"], Json::array({window}));
    Windows().CloseAllWindow();
    Wait(1);
  }
  EXPECT_EQ(Saved().privateData.lastMaxLevelReached, LevelData::Instance().CurrentLevelCount());
}

TEST_F(DecorSceneTest, NamesThatNoButtonCarriesAreAnsweredToo) {
  EnterHub();
  for (const auto& [name, window] :
       {std::pair{"room", "Decor/WDecorRooms"}, {"achievement", "Decor/WAchievement"}}) {
    // Calls the handler directly, because there is no button of that name to tap.
    Hub().OnButtonClicked(name);
    Wait(1);
    EXPECT_EQ(Do("state")["windows"], Json::array({window}));
    TapAndSettle("close");
  }
  Hub().OnButtonClicked("add_prestige");
  EXPECT_EQ(Saved().privateData.prestigePoint[0], 1);

  Hub().OnButtonClicked("seasonal_currency");
  Wait(1);
  EXPECT_FALSE(IsShown("Title Text"));
  TapAndSettle("Go Button");
  EXPECT_EQ(Do("state")["windows"], Json::array({"Decor/WChangeRoom"}));
  EXPECT_FALSE(IsShown("Sofa Marker"));
}

TEST_F(DecorSceneTest, TheStoryLightsOneFireplaceInARoomThatHasOne) {
  EnterHub();
  const auto lightUp = [] {
    DialogueChannels::DialogueActionEvent.Raise("light_up_fireplace");
    return Scene::FindAll("FireplaceLight(Clone)");
  };
  // Nothing is lit while the room's table has no fireplace.
  EXPECT_TRUE(lightUp().empty());

  DecorRowRef& last = DecorData::Instance().Data[0].back();
  // Swaps in a new row for the last one, so that the room has a fireplace from here on.
  last = std::make_shared<DecorDataRow>(DecorDataRow{.category = "Stone_Fireplace", .position = {"3,1"}});
  lightUp();
  // The event has now been raised twice since the row changed, and there is still a single light.
  ASSERT_EQ(lightUp().size(), 1);
  // The row's position 3,1 ends up at (3, -2), three units lower.
  EXPECT_EQ(lightUp()[0]->Position(), Vec2(3, -2));
}

TEST_F(DecorSceneTest, PopUpsComeOneAtATime) {
  int shown = 0;
  DecorSceneController::popUpActionList.assign(2, [&] {
    ++shown;
    Windows().ShowInfo({"Title", "Message"});
  });
  EnterHub();
  // Three seconds pass with the first message open and the count stays at 1; closing it brings the
  // second. The checking flag falls only after the last one is closed.
  for (const int expected : {1, 2}) {
    Wait(3);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(Hub().isCheckingPopUp);
    TapAndSettle("pos");
  }
  EXPECT_FALSE(Hub().isCheckingPopUp);
}

TEST_F(DecorSceneTest, NothingPopsUpWhileTheHubIsBeingLeft) {
  bool poppedUp = false;
  DecorSceneController::popUpActionList = {[] { Windows().ShowWindow("AllScene/WSettings"); },
                                           [&] { poppedUp = true; }};
  EnterHub();
  Do("until AllScene/WSettings");
  // Leaves while the first window is still open, so the second action is waiting its turn and must
  // be dropped.
  Core::Instance().LoadScene(SceneID::TitleScene);
  Do("until TitleScene");
  EXPECT_FALSE(poppedUp);
}

TEST_F(DecorSceneTest, PlayComesBackWhenThePopUpsStopDuringItsRestyling) {
  EnterHub("{}",
           [] { SaveManager::publicData().currentLevelPlayed = LevelData::Instance().CurrentLevelCount(); });
  // Long enough for the restyling to begin and too short for it to end.
  Wait(0.3);
  Hub().StopPopUps();
  Wait(2);
  EXPECT_TRUE(Do("tap Bottom Panel/play")["tappable"]);
}

TEST_F(DecorSceneTest, AnEarnedStarCountsOnceItHasFlownToTheBox) {
  StartReturning();
  LevelStar::Instance().IncreaseCounter(1);
  MarkEveryDialogueShown(*driver);
  Do("tap play");
  // Find comes first because the hub may not exist yet, and Hub() is called only once it does.
  ASSERT_TRUE(driver->RunUntil([] { return DecorSceneController::Find() && Hub().blockClick; }, 30));
  // The star is already earned, but the label keeps the old count and play stays blocked until the
  // flight is over.
  EXPECT_EQ(Hub().starBox->label->PlainText(), "0 / 3");
  EXPECT_FALSE(Pointer::IsTappable(Hub().playButton->GetNode()));
  Wait(5);
  EXPECT_EQ(Hub().starBox->label->PlainText(), "1 / 3");
  EXPECT_TRUE(Pointer::IsTappable(Hub().playButton->GetNode()));
}

TEST_F(DecorSceneTest, ButtonsRestWhileTheSketchShows) {
  EnterHub();
  TapAndSettle("sketch");
  // This click is dropped. Four seconds later the back key is answered again.
  Hub().OnButtonClicked("settings");
  EXPECT_TRUE(Do("state")["windows"].empty());
  Wait(4);
  Do("back");
  EXPECT_EQ(Do("state")["windows"], Json::array({"AllScene/WConfirmation"}));
}

TEST_F(DecorSceneTest, TheSpecialEndingWaitsForATapAndGivesTheHubBack) {
  EnterHub();
  DialogueChannels::DialogueActionEvent.Raise("valentine_special_ending");
  Wait(20);
  EXPECT_TRUE(Scene::Find("Ending Picture"));
  // The picture is still up after 20 seconds, so only taps bring the ending to a close.
  TapThroughUntil([] { return !Scene::Find("Ending Front"); });
  EXPECT_TRUE(Pointer::IsTappable(Hub().playButton->GetNode()));
}

TEST_F(DecorSceneTest, ALoginDayCountsOnceAndWaitsForItsRewardToBeClaimed) {
  StartReturning(R"({"public": {"b": 5}, "private": {"bc": null}})");
  PrivateData& record = SaveManager::privateData();
  // Moves the server's clock to a day of one month, runs the check and returns the new total.
  const auto visitOn = [&](int day) {
    Core::Instance().timeManager->ReportServerTime(DateTime(2030, 2, day, 10));
    CheckLoginBonus();
    return record.totalLoginDays;
  };
  const int firstRewardDay = LoginBonusData::Instance().Rows[0].day;
  record.totalLoginDays = firstRewardDay - 1;
  EXPECT_EQ(visitOn(1), firstRewardDay);
  // With a first reward on day 3 the four visits give 3, 3, 3 and 4: day 2 does not count while
  // the reward is unclaimed, and going back to day 1 does not count again.
  EXPECT_EQ(visitOn(2), firstRewardDay);
  record.lastDayLoginBonusClaimed = firstRewardDay;
  EXPECT_EQ(visitOn(1), firstRewardDay);
  EXPECT_EQ(visitOn(2), firstRewardDay + 1);
}

class HubShapeTest : public HubTest, public testing::WithParamInterface<int> {};

TEST_P(HubShapeTest, EveryBubbleOfEveryRoomCanBeTapped) {
  options.width = GetParam();
  // Runs before the game starts, so that every category is open and shows its bubble.
  options.configure = [] { Settings::unlockAllFeatures = true; };
  StartReturning();
  for (const int room : {0, 1, 2}) {
    SaveManager::publicData().currentRoom = room;
    Do("hub");
    Wait(2);
    const Rect view = Camera::Main().View();
    const auto& bubbles = Hub().decorShopManager->decorBubbleContainer->Children();
    EXPECT_EQ(std::ssize(bubbles), Decor().GetTotalCategoryInRoom(room));
    for (Node* bubble : bubbles) {
      const Rect rect = bubble->GetRect().WorldRect();
      // Both corners inside the view mean the whole rectangle is; being tappable also needs
      // nothing lying over it.
      EXPECT_TRUE(view.Contains(rect.min) && view.Contains(rect.max)) << bubble->name;
      EXPECT_TRUE(Pointer::IsTappable(*bubble)) << bubble->name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, HubShapeTest, testing::Values(960, 1680));

}  // namespace
}  // namespace tilenook
