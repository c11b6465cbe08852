/*
 * Starts the game, sends it text commands such as taps and waits, then compares the texts,
 * windows, saved values and log with what a player should get. Options such as the language or a
 * replaced scene are set before Start, since the run is begun with them. EarlierRun plays a
 * session of its own first, and what it saved is there for the next Start. The room check is also
 * started directly as a routine, without a tap on the title.
 */
#include "frame/scenes/title_scene.h"

#include "decor/tables/room_download.h"
#include "engine/audio/audio.h"
#include "engine/platform/app.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "frame/clock/time_manager.h"
#include "services/localisation/phrase_table.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using TitleTest = GameTest;

TEST_F(TitleTest, PlayAsksForANameOnceAndThenLeadsToTheRooms) {
  // The rooms are not under test here.
  options.configure = [] {
    // An empty scene under this id lets "until DecorScene" succeed without building any room.
    Scene::Register(static_cast<int>(SceneID::DecorScene), "DecorScene", [](Node&) {});
  };
  // The name is typed only in this run. The second Start has to greet with it, and no name window
  // may stand between play and the rooms.
  EarlierRun([&] {
    Start();
    EXPECT_THAT(Texts(), Contains("Hello Guest!"));
    // The typed name holds a colour tag on purpose: the later greeting is expected to contain it
    // as it was typed.
    for (const char* command :
         {"tap play", "until Title/WChangeName", "type <color=red>Jo", "tap ok", "until DecorScene"}) {
      Do(command);
    }
  });
  Start();
  EXPECT_THAT(Texts(), Contains("Hello <color=red>Jo!"));
  // The second tap follows at once, while the first may already be leaving the title. Input must
  // not stay blocked after that.
  for (const char* command : {"tap play", "tap play", "until DecorScene", "wait 1"}) Do(command);
  EXPECT_FALSE(Core::Instance().BlockInput());
  EXPECT_TRUE(Core::Instance().timeManager->canUpdateLoginInfoToDB);
}

TEST_F(TitleTest, TheBackKeyAsksBeforeQuitting) {
  StartReturning(R"({"muteMusic": true})");
  EXPECT_TRUE(Audio::IsMusicMuted());
  // The first back opens the question and the second one closes it, so no window is left and no
  // quit was requested.
  for (const char* command : {"back", "until AllScene/WConfirmation", "back", "wait 1"}) Do(command);
  EXPECT_TRUE(Do("state")["windows"].empty());
  EXPECT_FALSE(App::IsQuitRequested());
  for (const char* command : {"back", "until AllScene/WConfirmation", "tap yes", "wait 1"}) Do(command);
  EXPECT_TRUE(Core::isQuitting);
}

TEST_F(TitleTest, ANewPlayerGetsTheSystemsLanguageAndKeepsIt) {
  // Gives the German table a greeting of its own. The last check matches only its start, because
  // the rest depends on the player's name.
  PhraseTable::Add("DE", {{"hello_txt", "Hallo {0}!"}});
  // Start-up's log, until the debug panel takes the log over.
  std::string log;
  // The bar after each entry marks where it ends, so a match from bar to bar is one whole entry,
  // even though the message itself holds a line break.
  Log::SetListener([&](LogLevel, std::string_view line) { log.append(line).append("|"); });
  options.language = "de";
  EarlierRun([&] {
    Start();
    EXPECT_THAT(log, HasSubstr("|Saved Language not found, checking system...\nLanguage : de|"));
  });
  // The device now says French, but the language saved by the first run must win, so DE is
  // expected everywhere below.
  options.language = "fr";
  Start();
  EXPECT_THAT(log, HasSubstr("|Saved Language found...\nLanguage : DE|"));
  EXPECT_EQ(Preferences::GetString("language"), "DE");
  EXPECT_THAT(Texts(), Contains(testing::StartsWith("Hallo ")));
}

TEST_F(TitleTest, RefusingTheJapaneseFontsFallsBackToEnglish) {
  options.language = "ja";
  // Made by hand, because the test has to act while the game is still in InitScene.
  driver = std::make_unique<Driver>(options);
  // The back key must not get past this window: two seconds later the game is still in InitScene,
  // and only the neg button leads on.
  for (const char* command : {"until AllScene/WInfo", "back", "wait 2"}) Do(command);
  EXPECT_EQ(Scene::CurrentName(), "InitScene");
  Do("tap neg");
  Do("until TitleScene");
  EXPECT_EQ(Saved().currentLanguage, "EN");
  EXPECT_EQ(Preferences::GetString("language"), "EN");
}

TEST_F(TitleTest, TheRoomCheckOffersAMissingRoomAndCancellingLeadsToTheFirst) {
  StartReturning();
  std::vector<bool> results;
  // Each call selects a room, runs the check and gives it half a second to answer or to open its
  // window. The answers of all calls gather in results.
  const auto check = [&](int room) {
    SaveManager::publicData().currentRoom = room;
    Core::Instance().StartRoutine(
        TitleSceneController::CheckClientDecorData([&](bool ready) { results.push_back(ready); }));
    Wait(0.5);
  };
  check(3);
  Do("tap cancel");
  Wait(0.5);
  // Cancelling changes the current room from 3 to 0 and gives no answer, so results stays empty.
  EXPECT_EQ(SaveManager::publicData().currentRoom, 0);
  EXPECT_THAT(results, testing::IsEmpty());

  check(3);
  Do("tap download");
  ASSERT_TRUE(driver->RunUntil([&] { return !results.empty(); }, 20));
  EXPECT_TRUE(IsDecorDownloaded(3));
  // The room is there now, so this check answers without a window. The two entries are one from
  // the download and one from this call.
  check(3);
  EXPECT_THAT(results, testing::ElementsAre(true, true));
  EXPECT_TRUE(Do("state")["windows"].empty());
}

// A device's language, and the code that a first start keeps and plays in. Japanese asks for its fonts first,
// as the language windows' tests show.
class FirstStartTest : public GameTest,
                       public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(FirstStartTest, PlaysInTheDevicesLanguage) {
  const auto& [device, code] = GetParam();
  options.language = device;
  Start();
  // The record, the preferences and the phrase table each hold the language, and all three must
  // agree.
  EXPECT_EQ(SaveManager::playerData().currentLanguage, code);
  EXPECT_EQ(Preferences::GetString("language"), code);
  EXPECT_EQ(PhraseTable::CurrentLanguage(), code);
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, Contains(PhraseTable::GetTranslationText("play")));
  // The check above takes its text from the phrase table itself, so it would also pass with an
  // English one. This one proves that the word was translated.
  if (code != "EN") EXPECT_THAT(texts, Not(Contains("Play")));
}

// Korean and Greek devices are expected to play in English. The device's code names each test, so
// a code may be listed only once.
INSTANTIATE_TEST_SUITE_P(, FirstStartTest,
                         testing::ValuesIn(std::vector<std::pair<std::string, std::string>>{{"ar", "AR"},
                                                                                            {"cs", "CS"},
                                                                                            {"da", "DA"},
                                                                                            {"nl", "NL"},
                                                                                            {"fr", "FR"},
                                                                                            {"de", "DE"},
                                                                                            {"id", "ID"},
                                                                                            {"it", "IT"},
                                                                                            {"pl", "PL"},
                                                                                            {"pt", "PT"},
                                                                                            {"ru", "RU"},
                                                                                            {"es", "ES"},
                                                                                            {"sv", "SV"},
                                                                                            {"tr", "TR"},
                                                                                            {"uk", "UK"},
                                                                                            {"vi", "VI"},
                                                                                            {"en", "EN"},
                                                                                            {"ko", "EN"},
                                                                                            {"el", "EN"}}),
                         [](const auto& info) { return info.param.first; });

TEST_F(TitleTest, TheLanguageButtonCanNameTheLanguage) {
  StartReturning();
  Scene::Find("TitleSceneController")->Require<TitleSceneController>().UpdateLanguageButton();
  EXPECT_THAT(Texts(), Contains("English"));
}

}  // namespace
}  // namespace tilenook
