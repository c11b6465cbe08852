#include "fuzz/readers.h"
#include "support/game/game_test.h"

namespace tilenook::fuzz {
namespace {

using FuzzTest = GameTest;

// A refused seed would leave the fuzzer outside the parser that it is meant for.
TEST_F(FuzzTest, EveryReaderAcceptsItsSeeds) {
  Start();
  for (const Reader& reader : Readers()) {
    const Seeds seeds = reader.seeds();
    EXPECT_FALSE(seeds.empty()) << reader.name;
    for (const std::string& seed : seeds)
      EXPECT_NO_THROW(reader.read(seed)) << reader.name << ": " << seed.substr(0, 200);
  }
}

}  // namespace
}  // namespace tilenook::fuzz
