/*
 * Compresses the save text with LZ4 and encodes it as Base64, and reverses both steps. Wrap puts
 * the original and the stored size in front of the data, and Unwrap uses them to tell compressed
 * from raw content and to reject damage.
 */
#include "frame/save/save_text.h"

#include <lz4.h>

#include "engine/core/lists.h"
#include "engine/storage/encoding.h"
#include "frame/save/bytes.h"

namespace tilenook {
namespace {

constexpr size_t kHeaderSize = 8;
constexpr size_t kBestLz4Ratio = 255;
// A real record is some tens of kilobytes. A larger one is taken for damage, not read into memory.
constexpr size_t kLongestText = size_t{8} << 20;
constexpr const char* kCorrupted = "inputBuffer size is invalid or has been corrupted";

std::string Wrap(std::string_view text) {
  std::string block(text.size(), '\0');
  // The output buffer is only as long as the text, so LZ4 returns 0 when it cannot fit the result,
  // and the text is then stored raw.
  const int size = LZ4_compress_default(text.data(), block.data(), Count(text), Count(block));
  const std::string_view stored =
      size > 0 && size < Count(text) ? std::string_view(block).substr(0, size) : text;

  std::string wrapped;
  AppendUint32(wrapped, text.size());
  AppendUint32(wrapped, stored.size());
  return wrapped.append(stored);
}

std::string Unwrap(std::string_view wrapped) {
  if (wrapped.size() < kHeaderSize) throw std::runtime_error("inputBuffer size is invalid");
  ByteReader reader(wrapped);
  const size_t textSize = reader.Uint32();
  const size_t storedSize = reader.Uint32();
  if (storedSize > reader.Left()) throw std::runtime_error(kCorrupted);
  const std::string_view stored = reader.Take(storedSize);
  // Equal sizes mark raw storage, since Wrap keeps a compressed block only if it is strictly
  // smaller. An empty text, with both sizes 0, returns here too.
  if (storedSize >= textSize) return std::string(stored);

  // Checked before allocating: 100 stored bytes may claim at most 25,500 bytes of text.
  if (textSize > storedSize * kBestLz4Ratio || textSize > kLongestText) throw std::runtime_error(kCorrupted);
  std::string text(textSize, '\0');
  if (LZ4_decompress_safe(stored.data(), text.data(), Count(stored), Count(text)) != Count(text)) {
    throw std::runtime_error(kCorrupted);
  }
  return text;
}

}  // namespace

std::string CompressAndEncodeString(std::string_view text) { return ToBase64(Wrap(text)); }

std::string DecodeAndUncompressString(std::string_view text) {
  const auto wrapped = FromBase64(text);
  if (!wrapped) throw std::runtime_error("The save text is not Base64");
  return Unwrap(*wrapped);
}

}  // namespace tilenook
