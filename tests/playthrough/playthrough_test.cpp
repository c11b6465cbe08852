// The whole game, from no save into challenge mode, as a player meets it over a fortnight.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>

#include "board/level/level_data.h"
#include "decor/decor_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "player/lookout.h"
#include "player/player.h"
#include "progression/dialogue/dialogue_manager.h"
#include "services/text_helpers.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"
#include "ui/kit/parts.h"
#include "ui/lives/life_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// A multiple of kWinsADay, so the daily goals run 8, 16 and so on up to exactly 120, over fifteen
// days.
constexpr int kLevels = 120;
constexpr int kRooms = 4;
// At this pace each weekday's event comes round once the player has reached its level.
constexpr int kWinsADay = 8;

// Each day continues from the save that the day before left, and takes the diary with it. A run
// writes the diary to a file and Day() reads it back, so what a run notes does not depend on its
// changes to these members lasting beyond it.
class Playthrough : public GameTest {
 protected:
  Playthrough() {
    Log::SetConsoleLevel(LogLevel::Error);  // warnings are the lookout's
    options.fps = 20;
    options.width = shotFolder ? 1280 : 320;
    options.height = shotFolder ? 720 : 180;
    // std::stoull throws on text that does not start with a number, so a mistyped seed stops the
    // test instead of quietly playing the default one.
    if (const char* seed = std::getenv("TILENOOK_SEED")) options.seed = std::stoull(seed);
    if (const char* language = std::getenv("TILENOOK_LANGUAGE")) options.language = language;
  }

  // One run of the game, and then the night. Every other run is killed.
  void Day(const Action& play) {
    // A later day would start from a save that a failed day left half played, so nothing more runs
    // after the first failure.
    if (HasFailure()) return;
    ++day;
    EarlierRun(
        [&] {
          Launch();
          if (!RunGuarded(play)) Photograph();  // of where it got stuck
          EXPECT_THAT(lookout->flaws, testing::IsEmpty());
          diary["belongings"] = Belongings();
          Files::WriteAtomically(DiaryFile(), PrintJson(diary));
          fmt::print("Day {}: {}\n", day, Belongings());
        },
        day % 2 ? Ending::Quit : Ending::Killed);
    // The flaws, the belongings and the file are all handled inside the run. Here a diary that was
    // never written is read as an empty object.
    diary = ParseJson(Files::Read(DiaryFile()).value_or("{}"));
    options.clock = options.clock->AddDays(1);
    // Keeps each day's chances apart yet repeatable: with a first seed of 7, day 3 plays with
    // 2007.
    options.seed += 1000;
  }

  void Launch() {
    Start();
    // A device language without a folder of its own would quietly play in English.
    EXPECT_EQ(SaveManager::playerData().currentLanguage,
              options.language == "ja" ? "JP" : ToUpper(options.language));
    // Compared before the player touches anything, so a difference can only come from saving,
    // loading or the passing of the night.
    if (day > 1) EXPECT_EQ(Belongings(), diary["belongings"].get<std::string>()) << "after the night";
    lookout.emplace();
    player.emplace(*driver);
    // A tap may take the screen away, so it is checked and photographed while it still stands.
    player->beforeTap = [this] {
      lookout->CheckScreen();
      Photograph();
    };
  }

  void PlayUntil(const std::function<bool()>& condition) {
    // The purchase is noted ahead of the condition, so that one made just before the goal is
    // reached still enters the diary.
    player->PlayUntil([&] {
      NotePurchase();
      return condition();
    });
  }

  void NotePurchase() {
    // The length of the list doubles as the number of purchases already noted. With 4 entries and
    // 5 categories owned, one entry is added; were 6 owned, the next call would add the other.
    if (std::ssize(diary["purchases"]) == Player::CategoriesOwned()) return;
    diary["purchases"].push_back(Player::LevelsWon());
    // Reached only when a purchase has just been noted, so a finished room is not entered again at
    // each later poll.
    if (Decor().IsAllDecorCategoryBought(CurrentRoom())) diary["rooms"].push_back(Player::LevelsWon());
  }

  // Ends in the following level, so that whatever the last win has paid for is bought.
  void WinLevels(int total) {
    PlayUntil([total] { return Player::LevelsWon() >= total && Player::IsMoveDue(); });
  }

  // Loses on purpose until the window that offers more lives opens, then goes back to playing to
  // win, which the WinLevels() that follows depends on.
  void GiveUpEveryLife() {
    const LifeManager& lives = LifeManager::Instance();
    player->givesUp = true;
    PlayUntil([&] {
      // Skips one more than is left, 601 for 600, so that the clock stands past the end of the
      // infinite lives.
      if (lives.IsInfiniteLife()) Do(fmt::format("skip {}", lives.GetInfiniteLiveTimeLeft() + 1));
      return Windows().IsWindowCurrentlyActive("WMoreLives");
    });
    EXPECT_FALSE(lives.CanPlay());
    player->givesUp = false;
  }

  // One string serves both as the printed line of the day and as what the next launch must find
  // again, so a field added here is also checked across the night.
  static std::string Belongings() {
    const PrivateData& own = SaveManager::privateData();
    return fmt::format("{} wins, {} pieces, in room {}, {} money, {} gems", Player::LevelsWon(),
                       Player::CategoriesOwned(), CurrentRoom(), own.totalCoins, own.totalGems);
  }

  void Photograph() {
    if (!shotFolder) return;
    const Node* window = Windows().CurrentActiveWindow();
    // On day 3 with shots at 7 the name starts with "03-007-"; the zeros keep the pictures in
    // order when sorted by name.
    driver->Run(fmt::format("shot {}/{:02}-{:03}-{}.png", shotFolder, day, shots++,
                            window ? LastSegment(window->name) : Scene::CurrentName()));
  }

  std::string DiaryFile() const { return options.home + "/diary.json"; }

  // Null when the variable is unset. Members are initialised before the constructor's body runs,
  // which chooses the picture size by this one.
  const char* shotFolder = std::getenv("TILENOOK_SHOTS");
  int shots = 0;
  int day = 0;
  // What outlasts a run: the belongings, and the number of wins at each purchase and at each finished room.
  Json diary = {{"purchases", Json::array()}, {"rooms", Json::array()}};
  // Empty until Launch(), because the player needs the driver of a game that has started.
  std::optional<Lookout> lookout;
  std::optional<Player> player;
};

// For wins of 3, 5 and 9 the gaps are 2 and 4, so the result is 4. Fewer than two entries give 0,
// and the wins before the first entry do not count as a gap.
int LongestGap(const std::vector<int>& wins) {
  int longest = 0;
  for (int i = 1; i < Count(wins); ++i) longest = std::max(longest, wins[i] - wins[i - 1]);
  return longest;
}

TEST_F(Playthrough, OfTheWholeGame) {
  for (int wins = kWinsADay; wins <= kLevels; wins += kWinsADay) {
    Day([&] {
      // True at 40, 80 and 120 wins, which are days 5, 10 and 15. The lives go first, so the day's
      // wins also prove that play recovers from having none.
      if (wins % (5 * kWinsADay) == 0) GiveUpEveryLife();
      WinLevels(wins);
    });
  }
  Day([&] {
    EXPECT_TRUE(LevelData::Instance().HasPassedNormalLeveling());
    WinLevels(kLevels + 3);
    // The count of wins goes on to 123 while the level stays at the last normal one.
    EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, kLevels);
    for (const auto& event : DialogueEventData::Instance().AllRows())
      EXPECT_TRUE(Dialogues().IsDialogueShown(event->id)) << event->events;
  });
  ASSERT_FALSE(HasFailure());

  const std::vector<int> rooms = diary["rooms"];
  const std::vector<int> purchases = diary["purchases"];
  fmt::print("Wins at each purchase: {}\nWins at each finished room: {}\n", purchases, rooms);
  // Must stop the test on a wrong count, since front() and back() below are undefined on an empty
  // list.
  ASSERT_EQ(Count(rooms), kRooms);
  EXPECT_THAT(rooms.front(), AllOf(Ge(13), Le(25)));
  // Challenge levels pay no money.
  EXPECT_THAT(rooms.back(), AllOf(Ge(85), Le(kLevels)));
  EXPECT_LE(LongestGap(purchases), 4);
}

// Two days are enough for one run that quits, one that is killed, and one comparison of belongings
// between them.
TEST_F(Playthrough, OfTheFirstLevels) {
  Day([&] { WinLevels(3); });
  Day([&] { WinLevels(6); });
}

// Tests the lookout itself on a canvas with known flaws. The list must match in full, so the
// harmless "Small" text must add nothing, while "Untranslated" counts twice, for its key and for
// its unfilled slot.
TEST_F(Playthrough, NoticesWhatIsMissing) {
  Start();
  lookout.emplace();
  const Ref<Node> canvas = Node::Create("Flawed", [](Node& node) { node.Add<ScreenCanvas>("UI", 50); });
  Kit::AddPicture(*canvas, "Blank", {.size = {100, 100}}, "");
  Kit::AddLabel(*canvas, "Untranslated", {.size = {900, 100}}, Style::kBody, {"no_such_key", "{0} left"});
  Label& cramped = Kit::AddLabel(*canvas, "Cramped", {.size = {40, 20}}, Style::kBody);
  cramped.Show("Far too many words for this box");
  Kit::AddLabel(*canvas, "Narrow", {.size = {120, 400}}, Style::kBody).Show("Unbreakableness");
  Text& tiny = canvas->AddChild("Tiny").Add<Text>("Shrinks far to fit", 40);
  tiny.GetRect().SetSize({100, 30});
  tiny.minFontSize = 4;
  // Small from the start, it is meant so; "{fmt}" is a name, not a slot.
  canvas->AddChild("Small").Add<Text>("{fmt}", 12).GetRect().SetSize({200, 60});
  Wait(0.1);
  lookout->CheckScreen();
  EXPECT_THAT(lookout->flaws, testing::UnorderedElementsAre(
                                  HasSubstr("Blank"), HasSubstr("no_such_key"), HasSubstr("{0} left"),
                                  HasSubstr("fit Flawed/Cramped"),
                                  HasSubstr("breaks a word in Flawed/Narrow"), HasSubstr("in Flawed/Tiny")));
  {
    // The block ends this expectation of two errors before the next one begins.
    const ExpectErrors errors(2);
    Audio::PlaySound("Sounds/SFX/no_such_sound");
    Kit::IconSprite("no_such_icon");
  }
  const ExpectErrors errors;
  cramped.Show(Utilities::GetIcon("no_such_icon"));
  lookout->CheckScreen();
}

// "Settings" is English for what German calls "Einstellungen"; a name is the same in both.
TEST_F(Playthrough, NoticesEnglishThatTheLanguageWouldTranslate) {
  // Has to be set before Start(), as it is one of the options the game starts with.
  options.language = "de";
  Start();
  lookout.emplace();
  const Ref<Node> canvas = Node::Create("Mixed", [](Node& node) { node.Add<ScreenCanvas>("UI", 50); });
  Kit::AddLabel(*canvas, "Left", {{-400, 0}, {500, 100}}, Style::kBody).Show("Settings");
  Kit::AddLabel(*canvas, "Translated", {{0, 0}, {500, 100}}, Style::kBody, {"settings", "Settings"});
  Kit::AddLabel(*canvas, "Name", {{400, 0}, {500, 100}}, Style::kBody).Show("Robin");
  Wait(0.1);
  lookout->CheckScreen();
  // Exactly one flaw: the same word fetched by its key passes, and so does the name.
  EXPECT_THAT(lookout->flaws, testing::ElementsAre("Mixed/Left shows \"Settings\" in English"));
}

}  // namespace
}  // namespace tilenook
