#pragma once

#include <string>
#include <string_view>

namespace tilenook {

// Each damaged sequence becomes U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

}  // namespace tilenook
