/*
 * Packs the save text into a tagged binary entry encrypted with AES-128 in CBC mode, and finds and
 * decrypts that entry again. The constructor derives the key material once, and Seal and Open both
 * pass it to Crypt. The text carries its own length inside the encrypted block, while the entry
 * and the block each have a four-byte size outside it. Seal and FindEncryptedBlock must agree on
 * this layout byte for byte.
 */
#include "frame/save/save_cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/storage/encoding.h"
#include "frame/save/bytes.h"

namespace tilenook {
namespace {

constexpr char kEntryMarker = 0x7E;
constexpr char kEntryTerminator = 0x7B;
// "Encrypted", "end of the type prefix", then the type code of a text.
constexpr std::string_view kEncryptedText = "\x7F\xFF\xEE\xF1\xE9\xFD";
constexpr int kKeyIterations = 50;
constexpr size_t kBlockSize = 16;

// Bytes as OpenSSL takes them.
unsigned char* Unsigned(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The length comes first, seven bits a byte, lowest first.
std::string WithLength(std::string_view text) {
  // The high bit marks that more bytes follow. A length of 300 is written as 0xAC 0x02, and
  // TakeWithLength rebuilds it as 0x2C + (2 << 7) = 300.
  std::string bytes;
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
  bytes += static_cast<char>(length);
  return bytes.append(text);
}

std::string_view TakeWithLength(ByteReader& reader) {
  size_t length = 0;
  // Shifts run from 0 to 28, so a length has at most five bytes; a fifth that still announces
  // another one throws.
  for (int shift = 0; shift < 32; shift += 7) {
    const uint8_t byte = reader.Byte();
    length |= size_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return reader.Take(length);
  }
  throw std::runtime_error("A text's length is invalid");
}

std::string_view FindEncryptedBlock(std::string_view file) {
  ByteReader entries(file);
  while (entries.Left() > 0 && entries.Byte() == kEntryMarker) {
    const std::string_view tag = TakeWithLength(entries);
    // Taking the whole entry moves the outer reader to the next one, whatever this entry turns out
    // to hold.
    ByteReader entry(entries.Take(entries.Uint32()));
    if (!tag.empty()) continue;
    if (entry.Take(kEncryptedText.size()) == kEncryptedText) return entry.Take(entry.Uint32());
  }
  throw std::runtime_error("The file holds no save entry");
}

}  // namespace

SaveCipher::SaveCipher(std::string_view password, std::string_view hexSalt) {
  auto salt = FromHex(hexSalt);
  if (!salt) throw std::invalid_argument("The save salt is not hexadecimal");
  // One derivation yields 32 bytes: the first 16 are the key, the other 16 the initial vector. A
  // change to the iteration count or to this split makes existing saves unreadable.
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Count(password), Unsigned(*salt), Count(*salt), kKeyIterations,
                              Count(keyAndVector), keyAndVector.data())) {
    throw std::runtime_error("The save key cannot be derived");
  }
}

std::string SaveCipher::Seal(std::string_view text) const {
  const std::string block = Crypt(WithLength(text), Direction::Encrypt);
  std::string entry(kEncryptedText);
  // The block's size leaves out the terminator, but the entry's size below includes it. A 20-byte
  // text gains a length byte and is padded to 32, so the entry has 6 + 4 + 32 + 1 = 43 bytes.
  AppendUint32(entry, block.size());
  entry += block + kEntryTerminator;

  std::string file = kEntryMarker + WithLength("");
  AppendUint32(file, entry.size());
  return file + entry;
}

std::string SaveCipher::Open(std::string_view file) const {
  if (!file.starts_with(kEntryMarker)) {
    Log::Warning("Invalid data: the save file is not in its encrypted form, so it is read as plain text");
    return std::string(file);
  }
  const std::string decrypted = Crypt(FindEncryptedBlock(file), Direction::Decrypt);
  ByteReader reader(decrypted);
  // The view points into the local decrypted buffer, so it is copied before that goes away.
  return std::string(TakeWithLength(reader));
}

std::string SaveCipher::Crypt(std::string_view input, Direction direction) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // When decrypting, the final step checks the padding, which is where a wrong key usually shows.
  if (!context ||
      !EVP_CipherInit(context.get(), EVP_aes_128_cbc(), keyAndVector.data(), keyAndVector.data() + kBlockSize,
                      direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), Unsigned(output), &body, Unsigned(input), Count(input)) ||
      !EVP_CipherFinal(context.get(), Unsigned(output) + body, &tail)) {
    throw std::runtime_error("The save data does not fit the key");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace tilenook
