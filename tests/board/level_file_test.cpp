/*
 * Follows level data from text to play and back: refusing damaged designs, loading the shipped
 * levels, easing or tightening a level by the player's record, and saving and restoring a session.
 * Tests that only need the data call StartReturning and ask LevelData; the others play through
 * Poke. LevelData and SaveManager are shared state, so each test sets the counters it depends on
 * before it asks.
 */
#include "board/board_test.h"
#include "board/level/level_data.h"
#include "board/session/i_reaction_provider.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "services/tables/booster_data.h"
#include "support/expect_errors.h"

namespace tilenook::probes {
namespace {

using LevelFile = BoardTest;

LevelDesign Parse(const std::string& xml) {
  return LevelData::ParseDesign(XmlDocument::Parse(xml).Top().Child("session"));
}

TEST_F(LevelFile, ALevelThatCannotBePlayedIsRefused) {
  StartReturning();
  const std::string sound = Compile(WithProbes("goal colors 5 5\ngrid\nXO = XB2\n= = r"));
  // Shows that the undamaged text parses, so that a refusal below comes from the replaced piece
  // alone.
  EXPECT_EQ(Parse(sound).GetSlot({2, 1})->Chip()->parameters.at(0).Int(), 2);

  // Each pair spoils one thing in the sound level, which is 3 wide and 2 high. Moving (2, 0) to
  // (2, 1) describes one cell twice, and moving it to (3, 0) leaves the grid.
  const std::vector<std::pair<const char*, const char*>> faults{
      {"</session>", ""},
      {"moves_count=", "moves="},
      {R"(width="3")", R"(width="three")"},
      {R"(width="3")", R"(width="100000")"},
      {R"(height="2")", R"(height="13")"},
      {R"(moves_count="20")", R"(moves_count="9999")"},
      {R"(moves_count="20")", R"(moves_count="0")"},
      {R"(moves_count="20")", R"(moves_count="-5")"},
      {R"(color_count="6")", R"(color_count="7")"},
      {R"(color_count="6")", R"(color_count="0")"},
      {R"(color_count="6")", R"(color_count="1")"},  // fewer than the goal asks for
      {"<extensions />", ""},
      {R"("Box")", R"("Unheard")"},
      {"(2, 0)", "(2, 1)"},
      {"(2, 0)", "(3, 0)"},
      {R"x(<slot position="(1, 0)" />)x", ""},  // under the large chip
      {R"x(position="(1, 0)" />)x", R"x(position="(1, 0)"><c name="Pebble"/></slot>)x"},
      {R"("layer" value="2")", R"("layer" value="-1")"},
      {R"("layer" value="2")", R"("fill" value="1e20")"},
      {R"x("layer" value="2" coord="(0, 0)" color="100" direction="0")x",
       R"x("direction" value="0" coord="(0, 0)" color="100" direction="4")x"},
      {R"(color="0")", R"(color="6")"},
  };
  for (const auto& [from, to] : faults) {
    // A pattern that is not found would leave the level sound, and the check below would then fail
    // for a misleading reason.
    ASSERT_TRUE(ContainsText(sound, from)) << from;
    EXPECT_THROW(Parse(ReplaceAll(sound, from, to)), std::invalid_argument) << from << " -> " << to;
  }
  // An unknown rule is the exception: it parses and leaves type null, so a caller has to check
  // that before using it.
  EXPECT_EQ(Parse(ReplaceAll(sound, "PokeRule", "Unheard")).type, nullptr);
}

TEST_F(LevelFile, EveryShippedLevelLoadsWithKnownNamesAndChallengesStayAmongThem) {
  StartReturning();
  const LevelData& levels = LevelData::Instance();
  const int count = levels.CurrentLevelCount();
  ASSERT_GT(count, 0);
  // Files are numbered from 1. One more file after the last would mean that the count stops short.
  EXPECT_FALSE(Resources::Exists(fmt::format("M3/Leveling/{}", count + 1)));
  Log::SetConsoleLevel(LogLevel::Error);
  for (int index = 0; index < count; ++index) {
    const LevelDesign design = levels.LoadLevel(index, false);
    EXPECT_EQ(design.number, index + 1);
    EXPECT_TRUE(design.type && design.bonus) << design.number;
    for (const LevelGoalInfo& goal : design.goals) EXPECT_TRUE(goal.prefab) << design.number;
    // Seven times the index soon passes the number of levels, so the challenge loader has to bring
    // the counter back into range.
    EXPECT_NO_THROW(levels.LoadLevel(index * 7, true));
  }
}

TEST_F(LevelFile, ChallengesTakeMovesAwayRoundByRound) {
  StartReturning();
  LevelData& levels = LevelData::Instance();
  levels.Init({.levelCount = 1000});
  // The same level answers for each counter, so a difference in moves comes from the round alone.
  levels.levelOverride = Compile(WithProbes("moves 30\ngrid\nr"));
  // One round is 1000 levels here. The first takes 3 of the 30 moves, the second 4, the third 6,
  // and by counter 9000 it is still 6.
  for (const auto [counter, moves] : {std::pair(0, 27), {1000, 26}, {2000, 24}, {9000, 24}}) {
    EXPECT_EQ(levels.LoadLevel(counter, true).movesCount, moves) << counter;
  }
}

TEST_F(LevelFile, RepeatedFailuresEarnHelpAndAnOffer) {
  StartReturning();
  LevelData& levels = LevelData::Instance();
  levels.Init({.levelCount = 300});
  // Levels played, failures in a row, expected help. Two failures earn nothing, and more failures
  // raise the help from 5 to 8 on the same level. Far into the game it is smaller: seven failures
  // at level 300 give 2.
  for (const auto [played, failures, help] :
       {std::tuple(5, 2, 0), {5, 3, 5}, {5, 6, 8}, {150, 5, 3}, {300, 7, 2}}) {
    SaveManager::publicData().currentLevelPlayed = played;
    SaveManager::playerData().consecutiveFailCount = failures;
    EXPECT_EQ(levels.GetHelperLevel(), help) << played << " " << failures;
  }

  SaveManager::privateData().currentAmulet = {9, 9, 9, 9, 1, 1, 0};
  levels.currentLevelFailCount = 3;
  // There is an offer after three failures and none after four, so the result must be checked
  // before it is used.
  EXPECT_EQ(levels.CheckUseBoosterOffer()->idx, 5);
  levels.currentLevelFailCount = 4;
  EXPECT_FALSE(levels.CheckUseBoosterOffer());
}

TEST_F(LevelFile, TaskColoursComeFirstAndHelpFavoursTheGoalColours) {
  StartReturning();
  SaveManager::publicData().currentLevelPlayed = 250;
  SaveManager::playerData().consecutiveFailCount = 9;
  // The task asks for cyan, so the mask gives cyan to the level's first colour, and the cell
  // written r shows it.
  SaveManager::privateData().taskData.value().randomColorsTask = {Status::destroy_tile_cyan};
  Poke("colors 3\ngoal colors 5 5\ngrid\nr g b . .+XL");

  EXPECT_EQ(At(0, 0).GetColor(), ItemColor::Cyan);
  // The dots are filled at random from the three colours, so only a pattern can be compared.
  EXPECT_THAT(Board(), testing::MatchesRegex("r g b [rgb] [rgb]\\+Lid"));
  const std::vector<ItemColor> order = SessionInfo::ColorOrder(*LevelDesign::selected);
  EXPECT_EQ(At(1, 0).GetColor(), order[1]);
  // Weights go by the level's own colours, before the mask. The goal asks for the first two, so
  // they weigh more than blue.
  EXPECT_FLOAT_EQ(Level().colorWeight.at(ItemColor::Red), 1.4f);
  EXPECT_FLOAT_EQ(Level().colorWeight.at(ItemColor::Green), 1.2f);
  EXPECT_FLOAT_EQ(Level().colorWeight.at(ItemColor::Blue), 1);
}

// The class name serves twice, as the element name in the saved record and as the key in
// IReactionProvider::kinds. Without an entry there the record could not be turned back into a
// Tide.
struct Tide : IReactionProvider {
  std::string ClassName() const override { return "Tide"; }
  std::function<Routine()> GetReactorLogic() override { return {}; }
  void Serialize(XmlWriter::Element element) const override { element.Set("height", height); }
  void Deserizalie(XmlElement element) override { height = element.Int("height"); }

  int height = 0;
};

TEST_F(LevelFile, TheSessionRecordFollowsPlayAndReadsBack) {
  Poke("spawn 1\ngenerate XS 25\ngrid\nXB3 g");
  IReactionProvider::kinds["Tide"] = [] { return std::make_shared<Tide>(); };
  const auto tide = std::make_shared<Tide>();
  tide->height = 4;
  Level().reactions.push_back(tide);
  // One tap takes a layer off the box, 3 to 2, and a move off the counter, 20 to 19. Both new
  // values are in the record below. The chip written g is colour 1, which the mask turns into 3,
  // and it is saved as 3.
  Tap(0, 0);
  // Byte for byte what players' saved sessions hold.
  EXPECT_EQ(
      Preferences::GetString("lastSession"),
      R"-(<session level_number="1" score="0" moves_count="19" color_mask="0:1,1:3,2:0,3:4,4:5,5:2")-"
      R"-( boosterSelected="False" deepIndex="0"><rule/><slots><slot position="(0, 0)"><Box layer="2"/>)-"
      R"-(</slot><slot position="(1, 0)"><SimpleChip color="3"/><SlotGenerator>)-"
      R"-(<probability_StoneChip value="0.00"/><probability_GiftBox value="0.00"/>)-"
      R"-(<probability_ColorGiftBox value="0.00"/><probability_PaperLantern value="0.00"/>)-"
      R"-(<probability_LightBulb value="0.00"/><probability_Seed value="0.25"/>)-"
      R"-(<condition_GiftBox value="0"/><condition_ColorGiftBox value="0"/>)-"
      R"-(<condition_PaperLantern value="0"/><condition_LightBulb value="0"/><condition_Seed value="1"/>)-"
      R"-(<condition_Ingredient value="0"/><charge></charge></SlotGenerator></slot></slots>)-"
      R"-(<goals><FlagGoal/></goals><reactions><Tide height="4"/></reactions><extensions/></session>)-");
  const std::unique_ptr<SessionInfo> restored = SessionInfo::Load();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->GetMovesCount(), 19);
  EXPECT_EQ(restored->colorMask, Level().colorMask);
  EXPECT_EQ(restored->goals.at(0)->Name(), "FlagGoal");
  EXPECT_FALSE(restored->goals.at(0)->IsFailed());
  EXPECT_EQ(dynamic_cast<Tide&>(*restored->reactions.at(0)).height, 4);
  // Box::Deserialize put the layer into the design's content; the restored session is read here
  // without building the board from it.
  EXPECT_EQ((*restored->design.GetSlot({0, 0})->Chip())["layer"].Int(), 2);
  const SlotSettings& top = *restored->design.GetSlot({1, 0});
  // The saved colour is the one after the mask, so it equals that of the chip in play.
  EXPECT_EQ((*top.Chip())["color"].color, At(1, 0).GetColor());
  EXPECT_EQ((*top.GetSlotContent("SlotGenerator"))["probability_Seed"].value, 0.25f);

  // Stands before the failing read so that the one error it logs is expected.
  const ExpectErrors logged(1);
  EXPECT_FALSE(
      SessionInfo::FromXml(ReplaceAll(Preferences::GetString("lastSession"), "color_mask", "other")));
  // After the refused record no cells remain, neither from the level that was played nor from a
  // half-built one.
  EXPECT_TRUE(Slot::all.empty());
}

}  // namespace
}  // namespace tilenook::probes
