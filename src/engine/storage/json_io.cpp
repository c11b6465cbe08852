#include "engine/storage/json_io.h"

#include <array>
#include <cstdint>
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

void PrintByLibrary(const Json& json, std::string& out) {
  out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Gives false, printing nothing, for text that is not all ASCII. Copies the runs between escapes whole.
bool PrintAscii(std::string_view text, std::string& out) {
  const size_t start = out.size();
  out += '"';
  size_t copied = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Escape& escape = EscapeOf(text[i]);
    if (escape.size == 1) continue;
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

// Prints as the library does, byte for byte. The library walks every byte of a string through its UTF-8
// decoder, which made the preferences, with a saved level in one string, the dearest part of a save. ASCII
// text, as nearly all of ours is, only needs its escapes; the library prints any other text and every other
// value itself.
void Print(const Json& json, std::string& out) {
  const char* separator = "";
  if (json.is_object()) {
    out += '{';
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
      out += std::exchange(separator, ",");
      if (!PrintAscii(key, out)) PrintByLibrary(Json(key), out);
      out += ':';
      Print(value, out);
    }
    out += '}';
  } else if (json.is_array()) {
    out += '[';
    for (const Json& value : json.get_ref<const Json::array_t&>()) {
      out += std::exchange(separator, ",");
      Print(value, out);
    }
    out += ']';
  } else if (!json.is_string() || !PrintAscii(json.get_ref<const std::string&>(), out)) {
    PrintByLibrary(json, out);
  }
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsTooDeep(text)) throw std::runtime_error("The JSON text is nested too deeply");
  return Json::parse(text);
}

std::string PrintJson(const Json& json) {
  std::string text;
  Print(json, text);
  return text;
}

}  // namespace tilenook
