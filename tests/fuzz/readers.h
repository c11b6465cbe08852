#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/package_maker.h"

// The readers of outside bytes, as the fuzzer calls them. They need a game that has started.
namespace tilenook::fuzz {

using Seeds = std::vector<std::string>;

struct Reader {
  std::string_view name;
  // Throws for input that the game refuses. Aborts when what it accepted breaks a promise.
  void (*read)(std::string_view input);
  // Sound inputs, taken from the data folder.
  Seeds (*seeds)();
};

std::span<const Reader> Readers();

// Several named files as one input, which a fuzzer can change without breaking a checksum.
std::string JoinFiles(const NamedBytes& files);
NamedBytes SplitFiles(std::string_view input);

Seeds SaveSeeds();
Seeds LevelSeeds();
Seeds ManifestSeeds();
Seeds PackageSeeds();
Seeds TableSeeds();
Seeds PhraseSeeds();
Seeds RewardSeeds();
Seeds RequirementSeeds();
Seeds PreferencesSeeds();

}  // namespace tilenook::fuzz
