#pragma once

#include <string>
#include <string_view>

namespace tilenook {

// The save text: one LZ4 block behind its two lengths, in Base64.
std::string CompressAndEncodeString(std::string_view text);
// Throws when the text is damaged.
std::string DecodeAndUncompressString(std::string_view text);

}  // namespace tilenook
