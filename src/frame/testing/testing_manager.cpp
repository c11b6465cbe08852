/*
 * Keeps a tester's finished attempts in memory, grouped by level, and mirrors them to a JSON file.
 * The file is read on the first request that needs it, and each new attempt rewrites it whole. The
 * CSV export is built from the same results in memory. The remaining checks tell whether the
 * testing build and its scene are active.
 */
#include "frame/testing/testing_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"

namespace tilenook {
namespace {

using Attempt = TestingManager::LevelTestingData;
using Results = OrderedMap<std::string, std::vector<Attempt>>;  // by level number

Results testingData;
// Means that a read was attempted, not that it succeeded.
bool hasLoadData = false;

std::string FilePath() { return Device::HomeFolder() + "/leveltesting.dat"; }

// Fills a local result, so a missing field or a wrong type throws before the stored results are
// touched.
Results Parse(std::string_view text) {
  Results results;
  const Json file = ParseJson(text);
  for (const auto& [level, attempts] : file.items()) {
    for (const Json& attempt : attempts) {
      results[level].push_back(
          {ValueOf<int>(attempt.at("moveLeft")), attempt.at("goalLeft").get<std::string>(),
           ValueOf<int>(attempt.at("boosterCreated")), attempt.at("complete").get<bool>()});
    }
  }
  return results;
}

// The counterpart of Parse, and the field names must match in both. A level's array comes into
// being with its first attempt, so a level without attempts is left out.
std::string Print(const Results& results) {
  Json file = Json::object();
  for (const auto& [level, attempts] : results) {
    for (const Attempt& attempt : attempts) {
      file[level].push_back({{"moveLeft", attempt.moveLeft},
                             {"goalLeft", attempt.goalLeft},
                             {"boosterCreated", attempt.boosterCreated},
                             {"complete", attempt.complete}});
    }
  }
  return PrintJson(file);
}

}  // namespace

// The check for an empty access name matters: without it, a player with no name would match a
// build that sets none.
bool TestingManager::TESTING_BUILD() {
  return Settings::cheatActivate && !Settings::levelTestingAccessName.empty() &&
         SaveManager::publicData().playerName == Settings::levelTestingAccessName;
}

bool TestingManager::IsTestingScene() { return Scene::CurrentName() == "TestingScene"; }

void TestingManager::LoadTestingData() {
  // The flag is set before reading, so neither a missing nor a damaged file is tried again.
  // Results then start out empty.
  if (std::exchange(hasLoadData, true)) return;
  const auto text = Files::Read(FilePath());
  if (!text) return;
  try {
    testingData = Parse(*text);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The level-testing results are damaged: {}", error.what()));
    Files::SetAside(FilePath());
  }
}

void TestingManager::UpdateTestingData(int level, const LevelTestingData& attempt) {
  // Earlier attempts must be in memory first, because the write below replaces the whole file.
  LoadTestingData();
  testingData[std::to_string(level)].push_back(attempt);
  Files::WriteAtomically(FilePath(), Print(testingData));
}

std::string TestingManager::DataToCSVString() {
  LoadTestingData();
  std::string csv = "Level,Attempt,Moves Left,Goal Left,Booster Created,Complete\n";
  for (const auto& [level, attempts] : testingData) {
    // The level's number is written once, and its later rows begin with an empty column. Two
    // attempts at level 12 might give "12,1,0,3,2,False" and then ",2,4,0,1,True". Attempt numbers
    // start again at 1 for each level.
    csv += level;
    for (int number = 0; const Attempt& attempt : attempts) {
      csv += fmt::format(",{},{},{},{},{}\n", ++number, attempt.moveLeft, attempt.goalLeft,
                         attempt.boosterCreated, attempt.complete ? "True" : "False");
    }
  }
  return ToBase64(csv);
}

}  // namespace tilenook
