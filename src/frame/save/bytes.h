#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tilenook {

// Little-endian, like every number in the save file.
inline void AppendUint32(std::string& bytes, size_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

// Takes values off the front of untrusted bytes, and throws rather than read past their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest(bytes) {}

  size_t Left() const { return rest.size(); }

  std::string_view Take(size_t count) {
    if (count > rest.size()) throw std::runtime_error("The data ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }

  uint32_t Uint32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
    return value;
  }

 private:
  std::string_view rest;
};

}  // namespace tilenook
