// What libFuzzer calls. tools/fuzz runs it as:
// fuzz --reader=NAME --data=FOLDER --work=FOLDER [--home=FOLDER] [its own flags]

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "fuzz/readers.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace tilenook::fuzz {
namespace {

constexpr double kStartSeconds = 60;
constexpr std::string_view kDigits = "0123456789";
constexpr std::array kEdgeNumbers{"0",
                                  "-1",
                                  "31",
                                  "256",
                                  "999",
                                  "65536",
                                  "2147483647",
                                  "-2147483648",
                                  "4294967297",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "0.5",
                                  "3e9",
                                  "1e38",
                                  "1e300"};

const Reader* reader = nullptr;

std::optional<std::string> FindOption(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return std::nullopt;
}

std::string Option(std::span<char*> arguments, std::string_view prefix) {
  auto value = FindOption(arguments, prefix);
  if (!value) throw std::invalid_argument(fmt::format("{} is missing", prefix));
  return std::move(*value);
}

void Start(std::span<char*> arguments) {
  const auto found = std::ranges::find(Readers(), Option(arguments, "--reader="), &Reader::name);
  if (found == Readers().end()) throw std::invalid_argument("There is no such reader");
  reader = &*found;

  const std::string work = Option(arguments, "--work=");
  // A reader that writes files, such as the preferences, waits for the disk unless its home is in memory.
  const std::string home = FindOption(arguments, "--home=").value_or(work + "/home");
  Log::SetConsoleLevel(LogLevel::Exception);
  std::filesystem::remove_all(home);
  // Never destroyed: libFuzzer leaves from anywhere.
  static auto* game = new Driver({.home = home, .data = Option(arguments, "--data=")});
  game->RunUntil([] { return Scene::CurrentName() == "TitleScene"; }, kStartSeconds);
  // The game keeps each log line for its next frame, and none will come.
  Log::SetListener({});

  std::filesystem::create_directories(work + "/corpus");
  int number = 0;
  for (const std::string& seed : reader->seeds())
    std::ofstream(fmt::format("{}/corpus/seed{}", work, ++number)) << seed;
}

// The formats are text, in which changing bytes seldom hits on a number at the edge of its type.
std::string WithEdgeNumber(std::string text, Random& random) {
  const size_t digit = text.find_first_of(kDigits, random.Range(0, static_cast<int>(text.size())));
  if (digit == std::string::npos) return text;
  const size_t first = text.find_last_not_of(kDigits, digit) + 1;
  return text.replace(first, text.find_first_not_of(kDigits, digit) - first, random.Pick(kEdgeNumbers));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
  Start({*argv, static_cast<size_t>(*argc)});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "fuzz: " << error.what() << '\n';
  std::exit(1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    reader->read({reinterpret_cast<const char*>(data), size});
  } catch (const std::exception&) {
    // Refusing is what a reader is for.
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Random random(seed);
  if (random.Range(0, 4) > 0) return LLVMFuzzerMutate(data, size, maxSize);
  return WithEdgeNumber({data, data + size}, random).copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace tilenook::fuzz
