/*
 * Drives the profile windows by taps and typing as a player would, then checks the saved record,
 * the logged events and the shown text. Commands run in order through the driver, and windows act
 * over several frames, so a Wait comes before checks of what happens later.
 */
#include "engine/scene/scene.h"
#include "engine/text/arabic.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/input_field.h"
#include "services/profile/w_change_name.h"
#include "services/profile/w_profile.h"
#include "services/profile/w_select_badge.h"
#include "support/game/analytics_log.h"
#include "support/game/game_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;

using ProfileWindowsTest = GameTest;

TEST_F(ProfileWindowsTest, PlayAsksForANameAndThenGoesOn) {
  Start();
  const AnalyticsLog& log = AnalyticsLog::Attach();
  Do("tap play");
  Do("until Title/WChangeName");
  Do("tap ok");
  Wait(1);
  EXPECT_TRUE(Windows().IsWindowCurrentlyActive("WChangeName"));

  Do("tap Input");
  Do("type <color=red>Kim and far too long");
  Do("tap ok");
  // The name is cut to 20 characters, and the tag counts like any other text: 11 for <color=red>
  // and 9 for "Kim and f".
  EXPECT_EQ(Saved().publicData.playerName, "<color=red>Kim and f");
  EXPECT_THAT(log.names, Contains("First Input Name"));
  EXPECT_TRUE(driver->RunUntil([] { return Core::Instance().BlockInput(); }, 3));
}

TEST_F(ProfileWindowsTest, AnArabicNameIsShapedExceptWhileItIsEdited) {
  StartReturning();
  const std::string name = "سلمى";
  const InputField& field = *OpenWindow("Title/WChangeName", WChangeNameData{}).GetInChildren<InputField>();
  Do("type " + name);
  // Tapping elsewhere ends the editing, and only then is the name shown shaped.
  Do("tap Question");
  EXPECT_EQ(field.GetText(), ShapeArabic(name));
  Do("tap Input");
  EXPECT_EQ(field.GetText(), name);
  EXPECT_TRUE(field.Display().rightToLeft);
}

TEST_F(ProfileWindowsTest, OnlyAChangedPictureIsSaved) {
  StartReturning(R"({"public": {"o": "cat_face"}})");
  const AnalyticsLog& log = AnalyticsLog::Attach();
  // The second visit ends on the picture that is already saved, so the log must hold a single
  // event.
  for (int visit = 0; visit < 2; ++visit) {
    OpenWindow("AllScene/WChangeProfilePicture");
    Do("tap fox_face");
    Do("tap owl_face");
    // The mark has to move with the choice and not stay on both faces.
    EXPECT_EQ(Scene::FindAll("MarkIcon").size(), 1);
    Do("tap save");
    Wait(1);
  }
  EXPECT_EQ(Saved().publicData.profileFaceName, "owl_face");
  EXPECT_THAT(log.names, ElementsAre("Change avatar"));
}

TEST_F(ProfileWindowsTest, TheCardShowsDashesForWhatIsMissing) {
  StartReturning();
  auto& profile = OpenWindow("AllScene/WProfile", WProfileData{}).Require<WProfile>();
  const Label& name = profile.GetNode().Child("Frame/Container/Name").Require<Label>();
  EXPECT_EQ(profile.containerCG->alpha, 0);
  EXPECT_EQ(name.PlainText(), "-");
  profile.UpdateView({.playerName = "<color=red>Kim", .playerLevel = "12"});
  // A tag that took effect would be gone from the plain text. The opening bracket is left out of
  // the comparison.
  EXPECT_THAT(name.PlainText(), testing::HasSubstr("color=red>Kim"));
}

TEST_F(ProfileWindowsTest, TheTappedBadgeArrivesAfterTheWindowHasClosed) {
  StartReturning();
  SpriteRef chosen;
  OpenWindow("AllScene/WSelectBadge", BadgeCallback([&](SpriteRef badge) { chosen = std::move(badge); }));
  Do("tap team_6");
  EXPECT_FALSE(chosen);
  Wait(1);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "team_6");
}

}  // namespace
}  // namespace tilenook
