/*
 * Opens the room list from the hub and checks what it shows, how its strip moves, and how rooms
 * are entered, downloaded and left. OpenListIn prepares the save while entering the hub and then
 * taps the button that opens the window. After that the tests act through driver commands on named
 * nodes and compare texts, sprites, saved data and logged events.
 */
#include "decor/room_list/w_change_room.h"

#include "progression/dialogue/dialogue_manager.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/stored_package.h"
#include "support/game/analytics_log.h"
#include "support/game/hub_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class RoomListTest : public HubTest {
 protected:
  // The finished rooms have had their rewards taken.
  void OpenListIn(int room, int roomsFinished) {
    EnterHub("{}", [=] {
      // Rooms are finished from 0 upwards, so a count of 3 furnishes rooms 0, 1 and 2.
      for (int finished = 0; finished < roomsFinished; ++finished) {
        Furnish(finished);
        SaveManager::privateData().prestigeRewardClaimed[finished].assign(4, true);
      }
      SaveManager::publicData().currentRoom = room;
    });
    analytics = &AnalyticsLog::Attach();
    TapAndSettle("changeroom");
  }

  // Looks the window up again at each call, because the tests close and reopen it; the list must
  // be open, as the result is dereferenced.
  static ClientScrollViewController& List() {
    return *Windows().GetWindowController<WChangeRoom>()->scrollViewController;
  }

  // Null until OpenListIn has attached the log.
  const AnalyticsLog* analytics = nullptr;
};

TEST_F(RoomListTest, EveryWayOutOfTheListBringsTheHubBack) {
  OpenListIn(0, 0);
  EXPECT_THAT(Texts(), IsSupersetOf({"Living Room", "Complete: 0/17", "Bedroom", "Locked"}));
  EXPECT_FALSE(IsShown("Client Item 1/enter"));

  // Kept from before the first exit and tested at the end, so it holds only if the same scene
  // outlives all three ways out.
  const Ref<DecorSceneController> visit = Hub();
  for (const char* way : {"tap Client Item 0/enter", "back", "tap close"}) {
    Do(way);
    // Taps are sent twice in a row to imitate a double tap. The string_view makes this compare
    // text, where two char pointers would compare addresses.
    if (way != std::string_view("back")) Do(way);
    Wait(1);
    EXPECT_THAT(Windows().OpenWindowPaths(), ElementsAre()) << way;
    TapAndSettle("changeroom");
  }
  EXPECT_TRUE(visit) << "The current room is not loaded again";
}

TEST_F(RoomListTest, AFinishedRoomUnlocksTheNextWhichATapBringsForwardAndEnters) {
  OpenListIn(0, 1);
  EXPECT_THAT(Texts(), Contains("Total: 17/51"));
  EXPECT_THAT(Saved().publicData.roomUnlocked, ElementsAre(true, true, false, false));

  // The first tap only brings the cell forward, to strip position 1; entering takes a second tap,
  // on its button.
  TapAndSettle("Client Item 1");
  EXPECT_FLOAT_EQ(List().Position(), 1);
  TapAndSettle("Client Item 1/enter");
  EXPECT_EQ(Saved().publicData.currentRoom, 1);
  EXPECT_NE(SpriteOf("bed_0"), "");
  EXPECT_THAT(analytics->names, Contains("Room Start").Times(1));
}

TEST_F(RoomListTest, APackagedRoomIsDownloadedEnteredAndLaterOfferedAnUpdate) {
  OpenListIn(2, 3);
  TapAndSettle("Client Item 3");
  const auto buttonText = [] { return List().CellOf(3)->Child("enter/Text").Require<Label>().GetText(); };
  EXPECT_EQ(buttonText(), "Open");
  EXPECT_FALSE(SaveManager::publicData().roomUnlocked[3]);

  Do("tap Client Item 3/enter");
  ASSERT_TRUE(driver->RunUntil([&] { return buttonText() == "Enter"; }, 60));
  // The start is logged once by the time the download has finished, before the room is entered.
  EXPECT_THAT(analytics->names, Contains("Room Start").Times(1));
  TapAndSettle("Client Item 3/enter");
  EXPECT_EQ(CurrentRoom(), 3);
  EXPECT_NE(SpriteOf("floor_0"), "");

  // Another package stands in for an older version: it is at hand, but under another hash.
  StoredPackage("decor", 3)
      .Store(GetBundleLocalPath("client_3"), AssetBundleManager::Instance().ManifestHash("client_3"));
  TapAndSettle("changeroom");
  EXPECT_EQ(buttonText(), "Update");
}

TEST_F(RoomListTest, TheOtherListsAreEmptyAndTheRegularOneReturnsToTheCurrentRoom) {
  OpenListIn(1, 1);
  Object listener;
  std::vector<std::string> happenings;
  DialogueChannels::DialogueEvent.Subscribe(listener,
                                            [&](const std::string& name) { happenings.push_back(name); });
  for (const char* tab : {"seasonal", "free_decor"}) {
    Windows().GetWindowController<WChangeRoom>()->OnButtonClick(tab);
    Wait(1);
    EXPECT_FALSE(IsShown("Client Item 1")) << tab;
  }
  EXPECT_THAT(happenings, ElementsAre("free_room_clicked", "change_room_scrolled"));
  TapAndSettle("regular");
  // The current room is 1, so the regular list comes back at position 1 and not at the start.
  EXPECT_FLOAT_EQ(List().Position(), 1);
}

TEST_F(RoomListTest, TheStoryCanHoldTheStripStill) {
  OpenListIn(0, 0);
  Do("drag 900 300 300 300");
  Wait(2);
  const float position = List().Position();
  EXPECT_GE(position, 1);

  DialogueChannels::DialogueActionEvent.Raise("disable_wchangeroom_scrollview");
  // The opposite drag would pull the strip back towards room 0 if the event had not disabled it.
  Do("drag 300 300 900 300");
  Wait(2);
  EXPECT_FLOAT_EQ(List().Position(), position);
}

}  // namespace
}  // namespace tilenook
