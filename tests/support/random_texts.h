#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

// `count` texts of fewer than `longest` bytes, the same in every run: lowercase letters, and in one place in
// `oneIn` a byte from `awkward`, so that the bytes a printer treats apart fall at every place of a run.
inline std::vector<std::string> RandomTexts(std::string_view awkward, int count, unsigned longest,
                                            unsigned oneIn) {
  std::mt19937 random(25);
  std::vector<std::string> texts(count);
  for (std::string& text : texts) {
    for (size_t length = random() % longest; length > 0; --length) {
      text +=
          random() % oneIn > 0 ? static_cast<char>('a' + random() % 26) : awkward[random() % awkward.size()];
    }
  }
  return texts;
}

}  // namespace tilenook
