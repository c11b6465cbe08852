#include "engine/storage/json_io.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tilenook {
namespace {

constexpr int kMaxDepth = 64;

// The parser copes with any depth, but copying or printing its result recurses.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    switch (text[i]) {
      case '\\': ++i; break;
      case '"': inString = !inString; break;
      case '[':
      case '{': depth += inString ? 0 : 1; break;
      case ']':
      case '}': depth -= inString ? 0 : 1; break;
      default: break;
    }
  }
  return depth > kMaxDepth;
}

// How the library writes a byte of ASCII text inside a string: a quote, a backslash and a control character
// are escaped, the rest stand for themselves. A byte past ASCII has no size here.
struct Escape {
  uint8_t size = 0;
  char text[7] = {};
};

constexpr std::array<Escape, 256> kEscapes = [] {
  constexpr char kHex[] = "0123456789abcdef";
  std::array<Escape, 256> escapes{};
  for (int c = 0; c < 0x80; ++c) {
    const auto shortly = [&](char letter) { escapes[c] = {2, {'\\', letter}}; };
    switch (c) {
      case '"': shortly('"'); break;
      case '\\': shortly('\\'); break;
      case '\b': shortly('b'); break;
      case '\t': shortly('t'); break;
      case '\n': shortly('n'); break;
      case '\f': shortly('f'); break;
      case '\r': shortly('r'); break;
      default:
        if (c < 0x20)
          escapes[c] = {6, {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]}};
        else
          escapes[c] = {1, {static_cast<char>(c)}};
    }
  }
  return escapes;
}();

const Escape& EscapeOf(char c) { return kEscapes[static_cast<unsigned char>(c)]; }

// Whether any of the eight bytes from `at` is escaped or past ASCII, asked of all eight at once. Taking
// `limit` from each byte sets the high bit of the first one below it, which had none before.
bool AnyNotPlain(const char* at) {
  constexpr uint64_t kEach = 0x0101010101010101;
  uint64_t bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  const auto below = [](uint64_t value, uint64_t limit) { return (value - limit * kEach) & ~value; };
  const uint64_t notPlain =
      bytes | below(bytes, 0x20) | below(bytes ^ ('"' * kEach), 1) | below(bytes ^ ('\\' * kEach), 1);
  return (notPlain & (0x80 * kEach)) != 0;
}

// The first byte from `at` on that is not plain.
size_t SkipPlain(std::string_view text, size_t at) {
  while (at + 8 <= text.size() && !AnyNotPlain(text.data() + at)) at += 8;
  while (at < text.size() && EscapeOf(text[at]).size == 1) ++at;
  return at;
}

// Prints as the library does, byte for byte. The library walks every byte of a string through its UTF-8
// decoder, which made the preferences, with a saved level in one string, the dearest part of a save. ASCII
// text, as nearly all of ours is, only needs its escapes; any other text and every other value goes to the
// library's own printer.
class Printer {
 public:
  explicit Printer(std::string& out)
      : out(out), library(nlohmann::detail::output_adapter<char>(out), ' ', Json::error_handler_t::replace) {}

  void Print(const Json& json) {
    if (json.is_object()) {
      PrintObject(json.get_ref<const Json::object_t&>());
    } else if (json.is_array()) {
      PrintArray(json.get_ref<const Json::array_t&>());
    } else if (!json.is_string() || !PrintAscii(json.get_ref<const std::string&>())) {
      library.dump(json, false, false, 0);
    }
  }

 private:
  void PrintObject(const Json::object_t& object) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, value] : object) {
      out += std::exchange(separator, ",");
      if (!PrintAscii(key)) library.dump(Json(key), false, false, 0);
      out += ':';
      Print(value);
    }
    out += '}';
  }

  void PrintArray(const Json::array_t& array) {
    out += '[';
    const char* separator = "";
    for (const Json& value : array) {
      out += std::exchange(separator, ",");
      Print(value);
    }
    out += ']';
  }

  // Gives false, printing nothing, for text that is not all ASCII. Copies the runs between escapes whole.
  bool PrintAscii(std::string_view text) {
    const size_t start = out.size();
    out += '"';
    size_t copied = 0;
    for (size_t i = SkipPlain(text, 0); i < text.size(); i = SkipPlain(text, i + 1)) {
      const Escape& escape = EscapeOf(text[i]);
      if (escape.size == 0) {
        out.resize(start);
        return false;
      }
      out.append(text.data() + copied, i - copied).append(escape.text, escape.size);
      copied = i + 1;
    }
    out.append(text.data() + copied, text.size() - copied) += '"';
    return true;
  }

  std::string& out;
  nlohmann::detail::serializer<Json> library;
};

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsTooDeep(text)) throw std::runtime_error("The JSON text is nested too deeply");
  return Json::parse(text);
}

std::string PrintJson(const Json& json) {
  std::string text;
  Printer(text).Print(json);
  return text;
}

}  // namespace tilenook
