#include "engine/render/page_cache.h"

#include <fmt/format.h>
#include <lz4frame.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/storage/encoding.h"
#include "engine/storage/files.h"

namespace tilenook::PageCache {
namespace {

namespace fs = std::filesystem;

// The magic, then the width and the height, each in four bytes, lowest first. The compressed frame that
// follows holds the rows, top first, and a last byte that is 1 when every pixel is opaque; its sums cover
// them all, and its header the count of their bytes.
constexpr std::string_view kMagic = "TNPAGES1";
constexpr size_t kHeaderBytes = kMagic.size() + 8;
constexpr int kStripRows = 32;
constexpr size_t kHashDigits = 40;

std::string folder;

std::string HeaderOf(int width, int height) {
  std::string header(kMagic);
  for (const uint32_t side : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
    for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>(side >> shift & 0xff));
  }
  return header;
}

LZ4F_preferences_t PreferencesFor(int width, int height) {
  LZ4F_preferences_t preferences{};
  // Each compressed block's sum, which costs a seventh of one over what they inflate to: inflating checked
  // blocks gives the same bytes each time.
  preferences.frameInfo.blockChecksumFlag = LZ4F_blockChecksumEnabled;
  preferences.frameInfo.contentSize = static_cast<uint64_t>(width) * height * sizeof(Pixel) + 1;
  return preferences;
}

// Fills `out` whole from the frame, or gives false.
bool Inflate(LZ4F_dctx* context, std::string_view& rest, char* out, size_t size) {
  size_t filled = 0;
  while (filled < size) {
    size_t written = size - filled;
    size_t read = rest.size();
    if (LZ4F_isError(LZ4F_decompress(context, out + filled, &written, rest.data(), &read, nullptr)))
      return false;
    if (written == 0 && read == 0) return false;  // cut short
    filled += written;
    rest.remove_prefix(read);
  }
  return true;
}

// The last byte, once the frame has ended and its sum matched.
std::optional<bool> ReadOpaque(LZ4F_dctx* context, std::string_view rest) {
  std::array<char, 2> last{};
  size_t filled = 0;
  while (true) {
    size_t written = last.size() - filled;
    size_t read = rest.size();
    const size_t next = LZ4F_decompress(context, last.data() + filled, &written, rest.data(), &read, nullptr);
    if (LZ4F_isError(next)) return std::nullopt;
    filled += written;
    rest.remove_prefix(read);
    if (next == 0) break;
    if (written == 0 && read == 0) return std::nullopt;
  }
  if (filled != 1 || !rest.empty()) return std::nullopt;
  return last[0] == 1;
}

std::optional<bool> Decompress(std::string_view rest, int width, int height, const StripTaker& take) {
  LZ4F_dctx* context = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) return std::nullopt;
  const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> owner(
      context, LZ4F_freeDecompressionContext);
  Bitmap strip(width, std::min(kStripRows, height));
  for (int top = 0; top < height; top += strip.height) {
    if (top + strip.height > height) strip = Bitmap(width, height - top);
    if (!Inflate(context, rest, reinterpret_cast<char*>(strip.pixels.data()),
                 strip.pixels.size() * sizeof(Pixel)))
      return std::nullopt;
    take(top, strip);
  }
  return ReadOpaque(context, rest);
}

// The oldest files go until `incoming` more bytes fit, files left by a write that was cut short with them.
void MakeRoom(uintmax_t incoming) {
  std::vector<std::tuple<fs::file_time_type, uintmax_t, fs::path>> files;
  uintmax_t total = incoming;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (!entry.is_regular_file(ignored)) continue;
    files.emplace_back(entry.last_write_time(ignored), entry.file_size(ignored), entry.path());
    total += std::get<1>(files.back());
  }
  std::ranges::sort(files);
  for (const auto& [time, size, path] : files) {
    if (total <= kMostBytes) break;
    if (Files::Delete(path.string())) total -= size;
  }
}

}  // namespace

void Open(std::string newFolder) { folder = std::move(newFolder); }

void Close() { folder.clear(); }

bool IsOpen() { return !folder.empty(); }

// Each chunk of a PNG carries the CRC of its bytes, so the chunks' lengths, types and CRCs tell one PNG from
// another without a digest of all their bytes.
std::string PathFor(std::string_view png, int width, int height) {
  if (!IsOpen()) return "";
  constexpr size_t kSignatureBytes = 8;
  constexpr size_t kLengthAndType = 8;
  constexpr size_t kCrcBytes = 4;
  std::string chunks = std::to_string(png.size());
  for (size_t at = kSignatureBytes; at + kLengthAndType + kCrcBytes <= png.size();) {
    const size_t crcAt = at + kLengthAndType + BigEndianAt(png, at);
    chunks.append(png.substr(at, kLengthAndType)).append(png.substr(std::min(crcAt, png.size()), kCrcBytes));
    at = crcAt + kCrcBytes;
  }
  return fmt::format("{}/{}-{}x{}", folder, ToHex(Sha256(chunks)).substr(0, kHashDigits), width, height);
}

std::optional<bool> Read(const std::string& path, int width, int height, const StripTaker& take) {
  if (path.empty()) return std::nullopt;
  const std::optional<SharedBytes> file = Files::Map(path);
  if (!file || !file->View().starts_with(HeaderOf(width, height))) return std::nullopt;
  const std::optional<bool> opaque = Decompress(file->View().substr(kHeaderBytes), width, height, take);
  // Read last, so kept longest.
  std::error_code ignored;
  if (opaque) fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
  return opaque;
}

Keeper::Keeper(std::string path, int width, int height)
    : path(std::move(path)), width(width), height(height) {
  if (this->path.empty()) return;
  const LZ4F_preferences_t preferences = PreferencesFor(width, height);
  failed = LZ4F_isError(LZ4F_createCompressionContext(&context, LZ4F_VERSION));
  if (failed) return;
  bytes = HeaderOf(width, height);
  bytes.resize(kHeaderBytes + LZ4F_HEADER_SIZE_MAX);
  const size_t written =
      LZ4F_compressBegin(context, bytes.data() + kHeaderBytes, LZ4F_HEADER_SIZE_MAX, &preferences);
  failed = LZ4F_isError(written);
  bytes.resize(kHeaderBytes + (failed ? 0 : written));
}

Keeper::~Keeper() { LZ4F_freeCompressionContext(context); }

void Keeper::Compress(std::string_view more) {
  if (path.empty() || failed) return;
  const size_t start = bytes.size();
  const LZ4F_preferences_t preferences = PreferencesFor(width, height);
  bytes.resize(start + LZ4F_compressBound(more.size(), &preferences));
  const size_t written = LZ4F_compressUpdate(context, bytes.data() + start, bytes.size() - start, more.data(),
                                             more.size(), nullptr);
  failed = LZ4F_isError(written);
  bytes.resize(start + (failed ? 0 : written));
}

void Keeper::Add(const Bitmap& strip) {
  Compress({reinterpret_cast<const char*>(strip.pixels.data()), strip.pixels.size() * sizeof(Pixel)});
}

void Keeper::Finish(bool opaque) {
  const char last = opaque ? 1 : 0;
  Compress({&last, 1});
  if (path.empty() || failed) return;
  const size_t start = bytes.size();
  const LZ4F_preferences_t preferences = PreferencesFor(width, height);
  bytes.resize(start + LZ4F_compressBound(0, &preferences));
  const size_t written = LZ4F_compressEnd(context, bytes.data() + start, bytes.size() - start, nullptr);
  if (LZ4F_isError(written)) return;
  bytes.resize(start + written);
  if (bytes.size() > kMostBytes) return;
  MakeRoom(bytes.size());
  Files::WriteCacheInBackground(path, std::move(bytes));
}

}  // namespace tilenook::PageCache
