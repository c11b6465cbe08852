/*
 * Turns a player's position into a playable level and answers questions about progress from the
 * saved data. LoadLevel maps the position to a file number, ReadFile fetches the text and
 * ParseDesign hands its XML to ReadLevel, which checks it. Titles, help and spending are read from
 * SaveManager at each call, so they follow the save. Init has to supply the level count first,
 * since challenges, GetDesign and HasPassedNormalLeveling measure against it.
 */
#include "board/level/level_data.h"

#include <fmt/format.h>

#include "board/level/level_reader.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/storage/resources.h"
#include "frame/save/save_manager.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"

namespace tilenook {
namespace {

constexpr int kChallengingLevelStart = 200;
constexpr int kFailuresPerHelp = 3;

// Challenges go round the levels from kChallengingLevelStart on, each round starting one level further.
int ChallengeIndex(int counter, int levelCount) {
  int index = counter + kChallengingLevelStart;
  // A count of 0 would divide by zero below.
  if (levelCount <= 0) return index;
  const int rounds = index / levelCount;
  // With 1000 levels, counter 0 gives index 200. Counter 800 gives 1000, which is one round: it
  // goes back to 200, and the loop moves it on to 201.
  if (rounds > 0) index = index % levelCount + kChallengingLevelStart;
  for (int round = 0; round < rounds; ++round) {
    if (++index >= levelCount) index += kChallengingLevelStart - levelCount;
  }
  // With few levels that lies past the last one.
  return index % levelCount;
}

// Cuts a tenth of the moves, and 5% more for each full levelCount of challenges, up to a fifth. Of
// 30 moves, 27 are left at first and 24 from the second round on. Rounds are counted from the
// counter alone, without kChallengingLevelStart.
int ChallengeMoves(int moves, int counter, int levelCount) {
  const int rounds = levelCount > 0 ? counter / levelCount : 0;
  const float cut = std::clamp(0.1f + 0.05f * static_cast<float>(rounds), 0.1f, 0.2f);
  return moves - RoundToInt(cut * static_cast<float>(moves));
}

int WeeklyStage() {
  const auto& progress = SaveManager::privateData().weeklyEventProgress;
  return progress ? progress->currentLevel : 0;
}

// Refers into the save data itself, so whoever changes it must also call SaveGame.
int& Spending(LevelSpendingType type) {
  return SaveManager::privateData().currentNormalLvlSpending.at(static_cast<size_t>(type));
}

}  // namespace

LevelData& LevelData::Instance() {
  static LevelData instance;
  return instance;
}

LevelDesign LevelData::ParseDesign(XmlElement session) { return ReadLevel(session); }

// The override comes first, then the "_B" variant, then the plain file. The warning tells only
// that the variant is absent; the level fails only if the plain text is absent too.
std::string LevelData::ReadFile(int number) const {
  if (levelOverride) return *levelOverride;
  const std::string path = fmt::format("M3/Leveling/{}", number);
  if (auto variant = Resources::FindText(path + "_B")) return *variant;
  Log::Warning(fmt::format(
      "[LevelData] Level A/B Test with file name = {}_B does not exist, Load normal level!", number));
  if (auto text = Resources::FindText(path)) return *text;
  throw std::invalid_argument(fmt::format("There is no level {}", number));
}

LevelDesign LevelData::LoadLevel(int playerLevel, bool challengingMode) const {
  const int index = challengingMode ? ChallengeIndex(playerLevel, CurrentLevelCount()) : playerLevel;
  // Indexes count from 0 and files from 1.
  LevelDesign design = ParseDesign(XmlDocument::Parse(ReadFile(index + 1)).Top().Child("session"));
  // This comes after ReadLevel has checked the count, but cannot bring it to 0: a single move
  // loses at most 0.2, which rounds to nothing.
  if (challengingMode)
    design.movesCount = ChallengeMoves(design.movesCount, playerLevel, CurrentLevelCount());
  return design;
}

std::optional<LevelDesign> LevelData::GetDesign(int number) const {
  // Only a number out of range gives none; a file that is missing or invalid still throws. An
  // override serves any number, so the range does not matter then.
  if (!levelOverride && (number < 1 || number > CurrentLevelCount())) return std::nullopt;
  return LoadLevel(number - 1, false);
}

bool LevelData::HasPassedNormalLeveling() const {
  return SaveManager::publicData().currentLevelPlayed >= CurrentLevelCount();
}

std::string LevelData::Title(LevelType type) const {
  const auto numbered = [](const std::string& phrase, int index) { return FillPhrase(phrase, index + 1); };
  if (type == LevelType::LevelOfTheDay) {
    return Utilities::GetTranslationText("special_level", "Special Level");
  }
  if (type == LevelType::WeeklyEvent)
    return numbered(Utilities::GetTranslationText("stage", "Stage {0}"), WeeklyStage());
  if (HasPassedNormalLeveling()) {
    return numbered(Utilities::GetTranslationText("challenge", "Challenge {0}"),
                    SaveManager::privateData().currentChallengingLevel);
  }
  return numbered(Utilities::GetTranslationText("level_number", "Level {0}"),
                  SaveManager::publicData().currentLevelPlayed);
}

int LevelData::GetHelperLevel() const {
  const PlayerData& player = SaveManager::playerData();
  if (currentLevelType == LevelType::WeeklyEvent) {
    const auto& failures = player.weeklyEventFailCount;
    return failures && InRange(*failures, WeeklyStage()) ? (*failures)[WeeklyStage()] / kFailuresPerHelp : 0;
  }
  if (!IsNormalLevel()) return 0;

  const int steps = player.consecutiveFailCount / kFailuresPerHelp;
  if (steps < 1 || HasPassedNormalLeveling()) return steps;
  // Early levels get more help, and sooner.
  const int hundreds = std::min(2, SaveManager::publicData().currentLevelPlayed / 100);
  // From 3, 6 and 9 failures this gives 5, 8, 11 below level index 100, then 3, 5, 7 below 200,
  // and 1, 2, 3 from there on.
  return (3 - hundreds) * (steps - 1) - 2 * hundreds + 5;
}

const BoosterDataRow* LevelData::CheckUseBoosterOffer() const {
  if (currentLevelFailCount <= 0 || currentLevelFailCount % kFailuresPerHelp != 0) return nullptr;
  const std::vector<int>& owned = SaveManager::privateData().currentAmulet;
  const BoosterDataRow* dearest = nullptr;
  for (const BoosterDataRow& row : BoosterData::Instance().Rows) {
    if (!row.IsHeadStart() || !InRange(owned, row.idx) || owned[row.idx] < 1) continue;
    // Of equally dear boosters the first row wins. The result points into the booster table.
    if (!dearest || row.price > dearest->price) dearest = &row;
  }
  return dearest;
}

void LevelData::ResetLevelSpendingData() {
  std::ranges::fill(SaveManager::privateData().currentNormalLvlSpending, 0);
  SaveManager::SaveGame();
}

void LevelData::AddLevelSpendingData(LevelSpendingType type, int amount) {
  Spending(type) += amount;
  SaveManager::SaveGame();
}

int LevelData::GetLevelSpendingData(LevelSpendingType type) { return Spending(type); }

}  // namespace tilenook
