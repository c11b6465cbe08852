#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes as text, and their digest. Bytes are held in std::string throughout the engine.
namespace tilenook {

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

// The four bytes from `offset`, the highest first; as many as there are, when fewer.
uint32_t BigEndianAt(std::string_view bytes, size_t offset);

// Lower case.
std::string ToHex(std::string_view bytes);
// Either case. Nothing for an odd length or any other character.
std::optional<std::string> FromHex(std::string_view text);

// For one segment or value of a web address: all but letters, digits and "-._~" become "%XX".
std::string PercentEncode(std::string_view bytes);

// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
// White space is passed over. Nothing for any other stray character or for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace tilenook
