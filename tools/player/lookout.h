#pragma once

#include <set>
#include <string>

namespace tilenook {

// Gathers the flaws that the game passes over without an error: whatever it warns of, such as a missing
// phrase, and what looks wrong on the screen. It takes the log's listener, so make it once the game has
// started.
class Lookout {
 public:
  Lookout();
  ~Lookout();
  Lookout(const Lookout&) = delete;
  Lookout& operator=(const Lookout&) = delete;

  // Notes pictures without a sprite, and texts that do not fit, break a word, shrink below the smallest body
  // text, still hold a key or a slot, or are in English where the language has words of its own (outside the
  // debug panel, which is English for all).
  void CheckScreen();

  std::set<std::string> flaws;

 private:
  std::string language;
  std::set<std::string, std::less<>> untranslated;
};

}  // namespace tilenook
