#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tilenook {

// The save file's outer layer: a sequence of tagged entries, of which the one with the empty tag holds the
// save text, encrypted with AES-128.
class SaveCipher {
 public:
  // Derives the key, so keep the object. The salt is written in hexadecimal.
  SaveCipher(std::string_view password, std::string_view hexSalt);

  // The bytes of a file that holds this text.
  std::string Seal(std::string_view text) const;
  // The text in a file; a file that does not begin with an entry is plain text. Throws when it is damaged.
  std::string Open(std::string_view file) const;

 private:
  enum class Direction { Decrypt, Encrypt };

  std::string Crypt(std::string_view input, Direction direction) const;

  std::array<unsigned char, 32> keyAndVector{};
};

}  // namespace tilenook
