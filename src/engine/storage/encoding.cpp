/*
 * Turns bytes into hex, percent and Base64 text, reads hex and Base64 back, and takes SHA-256
 * digests with OpenSSL. The functions share no state, and the two decoders give nothing rather
 * than a partial result.
 */
#include "engine/storage/encoding.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"

namespace tilenook {
namespace {

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Raw(bytes), bytes.size(), Writable(digest));
  return digest;
}

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  // An offset past the end gives 0, where substr alone would throw. The bytes 01 02 alone give
  // 0x0102, not 0x01020000.
  for (const char byte : bytes.substr(std::min(offset, bytes.size()), 4))
    value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // For an unsigned type from_chars takes no sign, and it stops at the first character that is
    // no digit: "4g" stops after one and is refused.
    if (std::from_chars(pair, pair + 2, Writable(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::string PercentEncode(std::string_view bytes) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string text;
  for (const char& byte : bytes) {
    text +=
        kPlain.find(byte) == std::string_view::npos ? "%" + ToUpper(ToHex({&byte, 1})) : std::string(1, byte);
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // The encoder ends its text with a zero byte, hence the one more: 4 bytes become 8 characters in
  // room for 9. The length it returns leaves that byte out.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // The decoder reads padding as zero bits wherever it stands, and counts it into the length.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Everything from the first character outside the alphabet on must be "", "=" or "==", so
  // letters after the padding fail too.
  const std::string padding = compact.substr(std::min(compact.find_first_not_of(kAlphabet), compact.size()));
  if (compact.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

  std::string bytes(compact.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Writable(bytes), Raw(compact), static_cast<int>(compact.size()));
  // "TQ==" decodes to 3 bytes, and the 2 that its padding stands for are cut, leaving "M".
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace tilenook
