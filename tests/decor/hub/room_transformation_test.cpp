/*
 * Plays the end of a room: the last purchase, the before and after pictures, the last prestige
 * reward and the way to the next client. Each test first buys the missing piece, which starts the
 * transformation, and then taps through dialogue and windows. ClaimTheLastTier relies on that
 * purchase having left one reward open.
 */
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "engine/scene/scene.h"
#include "progression/dialogue/dialogue_manager.h"
#include "support/game/analytics_log.h"
#include "support/game/hub_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;

class RoomTransformationTest : public HubTest {
 protected:
  void BuyTheLastPiece(int room, DialogueID ending) {
    EnterHub(R"({"private": {"e": 500}})", [room] {
      // Leaves one category out, the one of the table's last row, which is bought below.
      Furnish(room, 1);
      SaveManager::publicData().currentRoom = room;
      auto& claimed = SaveManager::privateData().prestigeRewardClaimed[room];
      // Marks all tiers but the last as claimed, so one reward is left for the window to pay.
      std::fill(claimed.begin(), claimed.end() - 1, true);
    });
    // An ending already marked as shown would not play again.
    SaveManager::privateData().dialogueShowed[static_cast<int>(ending)] = false;
    Buy(DecorData::Instance().Rows(room).back()->category, 1);
    TapThroughUntil([] { return Hub().transformInProgress; });
  }

  void ClaimTheLastTier() {
    TapThroughUntil([] { return Windows().CurrentActiveWindow() != nullptr; });
    Do("until Decor/WPrestige");
    Wait(4);
    TapAndSettle("Claim Button");
    TapAndSettle("WPrestige/Frame/close");
    Wait(1);
  }
};

TEST_F(RoomTransformationTest, ShowsBeforePlannedAndAfter) {
  BuyTheLastPiece(0, DialogueID::LivingRoom_Ending);
  const AnalyticsLog& analytics = AnalyticsLog::Attach();
  Wait(5);
  EXPECT_THAT(Texts(), Contains("Before"));
  // The piece keeps its name while its sprite changes: the default sofa_0 stands for the old room,
  // the bought sofa_1 appears at the end, and the rug has no picture before it is bought.
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_0");
  EXPECT_EQ(SpriteOf("rug_0"), "");

  TapAndSettle("Transformation Panel");
  EXPECT_THAT(Texts(), Contains("Planned"));
  DialogueChannels::DialogueActionEvent.Raise("show_transformation");
  TapThroughUntil([] { return !Scene::Find("Transformation Panel"); });
  EXPECT_EQ(SpriteOf("sofa_0"), "sofa_1");
  EXPECT_FALSE(Scene::Find("Room Copy"));

  TapThroughUntil([] { return !Dialogues().IsShowing(); });
  // Counted only after the dialogue has closed, so a second report made along the way would show.
  EXPECT_THAT(analytics.names, Contains("Room Complete").Times(1));
  EXPECT_TRUE(Dialogues().IsDialogueShown(DialogueID::LivingRoom_Ending));
}

TEST_F(RoomTransformationTest, PaysPrestigeAndOpensTheNextClient) {
  BuyTheLastPiece(0, DialogueID::LivingRoom_Ending);
  const int gems = SaveManager::privateData().totalGems;
  ClaimTheLastTier();
  EXPECT_GT(Saved().privateData.totalGems, gems);

  TapAndSettle("Client Item 1/enter");
  Wait(3);
  EXPECT_EQ(Saved().publicData.currentRoom, 1);
  EXPECT_EQ(SpriteOf("floor_0"), "floor_0");
}

TEST_F(RoomTransformationTest, GivesTheHubBackWhenTheNextClientIsNotListed) {
  BuyTheLastPiece(2, DialogueID::Room3Ending);
  // With no clients listed there is nowhere to go next, and the hub has to become usable again.
  ClientRoomData::Instance().ClientSprites.clear();
  ClaimTheLastTier();
  EXPECT_FALSE(Hub().transformInProgress);
  TapAndSettle("play");
  Do("until Decor/WHeadStartBooster");
}

}  // namespace
}  // namespace tilenook
