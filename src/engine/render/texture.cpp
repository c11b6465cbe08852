/*
 * Keeps a picture in main memory, or the means to read it, until Bind first needs it on the
 * graphics card. Bind then settles the detail, makes the OpenGL texture, fills it from what was
 * decoded ahead or from the PNG, and uploads the waiting patches. A `glName` of 0 means that the
 * card holds nothing, so a texture whose name was taken back goes through the same steps again.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/page_cache.h"
#include "engine/render/picture_decoding.h"
#include "engine/render/reduced_copies.h"
#include "engine/render/texture_ledger.h"
#include "engine/render/texture_uploads.h"
#include "engine/storage/encoding.h"

namespace tilenook {
namespace {

constexpr int kLargestSide = 8192;
// The budget for finishing a decoding in one Step: 8192 * 8192 = 67,108,864 pixels, the most that
// FromPng accepts.
constexpr int64_t kWholePicture = int64_t{kLargestSide} * kLargestSide;

}  // namespace

// The picture as stored and its reduced copies, filled a strip at a time.
struct Texture::Ahead {
  Ahead(std::string png, int width, int height, float detail)
      : detail(detail), decoding(std::move(png), width, height, detail, [this](int top, Bitmap& strip) {
          ReducedCopies::AddStrip(levels, top, strip);
        }) {
    const int storedWidth = Scaled(width, detail);
    const int storedHeight = Scaled(height, detail);
    const int lastLevel = ReducedCopies::Fit(storedWidth, storedHeight) ? ReducedCopies::kLastLevel : 0;
    // A stored side of 5 gives 5, 2, 1 and then stays at 1, as no level may have a side of 0.
    for (int level = 0; level <= lastLevel; ++level)
      levels.emplace_back(std::max(1, storedWidth >> level), std::max(1, storedHeight >> level));
  }

  float detail;
  std::vector<Bitmap> levels;
  // Its callback holds `this` and writes to `levels`, so an Ahead must stay where it was built,
  // and `levels` must be filled before the first Step.
  PictureDecoding decoding;
};

TextureRef Texture::FromPng(std::string bytes) {
  // Unless the header is the first chunk, the size that is checked here is not the one that is decoded.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  // The length comes first, as the height read below ends at byte 20 + 4 = 24.
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with(kStart)) return nullptr;
  const uint32_t width = BigEndianAt(bytes, kWidthOffset);
  const uint32_t height = BigEndianAt(bytes, kHeightOffset);
  // Still unsigned, so a side of 2^31 or more is refused here and does not turn negative as an
  // int.
  if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return nullptr;
  auto texture = std::make_shared<Texture>(width, height);
  texture->png = std::move(bytes);
  texture->followsScreen = true;
  return texture;
}

TextureRef Texture::FromPixels(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
  texture->waiting.push_back({0, 0, std::move(bitmap)});
  return texture;
}

TextureRef Texture::Editable(int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->editable = true;
  return texture;
}

TextureRef Texture::FilledFromTheTop(int width, int height) {
  TextureRef texture = Editable(width, height);
  texture->clearsAsFilled = true;
  return texture;
}

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture() { TextureLedger::Forget(*this, glName); }

// What the screen asks for now, while `detail` is what was last decoded; Bind and DecodeAhead
// compare with this to drop outdated strips.
float Texture::WantedDetail() const { return followsScreen ? ScreenDetail() : 1; }

int Texture::StoredWidth() const { return Scaled(width, detail); }
int Texture::StoredHeight() const { return Scaled(height, detail); }

// Turns y over: in a texture of 100 by 200, the region of 30 by 40 at (10, 20) gives (0.1, 0.7) to
// (0.4, 0.9).
Rect Texture::Uv(int x, int y, int regionWidth, int regionHeight) const {
  const Vec2 size(width, height);
  return {Vec2(x, height - y - regionHeight) / size, Vec2(x + regionWidth, height - y) / size};
}

void Texture::Write(int x, int y, Bitmap region) {
  if (!editable || x < 0 || y < 0 || x + region.width > width || y + region.height > height) {
    throw std::out_of_range("The region cannot be written to this texture");
  }
  // Queued until the next Bind, so writing needs no OpenGL; where regions overlap, the later one
  // wins.
  waiting.push_back({x, y, std::move(region)});
}

void Texture::Bind(bool shownSmall) {
  if (glName == 0) {
    detail = WantedDetail();
    if (ahead && ahead->detail != detail) ahead.reset();
    Allocate();
    if (editable) {
      TextureUploads::SetRoomForCoverage(width, height);
      // For a texture that clears as it is filled, the range 0 to 0 clears nothing, and
      // UploadWaiting clears rows as patches reach them.
      clearedRows = TextureUploads::ClearCoverageRows(width, height, 0, clearsAsFilled ? 0 : height);
    } else {
      // What was decoded ahead brings its own copies, which need room even if this drawing does
      // not use them.
      hasRoomForCopies = ReducedCopies::SetRoomAside(StoredWidth(), StoredHeight(), shownSmall || ahead);
    }
    if (ahead) {
      UploadAhead();
    } else if (!png.empty()) {
      DecodePng();
    }
  }
  glBindTexture(GL_TEXTURE_2D, glName);
  UploadWaiting();
  UseReducedCopies(shownSmall && !editable);
}

void Texture::UploadWaiting() {
  for (Patch& patch : waiting) {
    if (editable) {
      // Through the row below, which the frame's edge may sample beside it.
      const int bottom = patch.y + patch.bitmap.height + 1;
      // Clearing comes before the upload, and starts at `clearedRows` so as not to wipe earlier
      // patches. A patch of 10 rows at 60 needs rows up to 71, which clears up to 128 in a texture
      // that tall.
      clearedRows = TextureUploads::ClearCoverageRows(width, height, clearedRows, bottom);
      TextureUploads::UploadCoverage(patch.x, patch.y, patch.bitmap);
      continue;
    }
    // Without Write, a patch covers the whole picture, so its answer holds for the texture.
    opaque = Premultiply(patch.bitmap);
    TextureUploads::Upload(patch.x, patch.y, patch.bitmap);
  }
  waiting.clear();
}

void Texture::UseReducedCopies(bool use) {
  if (std::exchange(usesReducedCopies, use) == use) return;
  // Built at the first use and then kept, so that later changes only switch the filter.
  if (!std::exchange(hasReducedCopies, true))
    ReducedCopies::Build(glName, StoredWidth(), StoredHeight(), hasRoomForCopies);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::Allocate() {
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, ReducedCopies::kLastLevel);
  // The default filter needs mipmaps, without which the texture could not be sampled. This also
  // matches `usesReducedCopies` being false for a new name.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::string Texture::ReadPng() const {
  const TextureMemory::PngSource* source = TextureLedger::SourceOf(*this);
  // With a source, `png` holds just the header, which is enough to tell Bind that there is a
  // picture to decode.
  return source ? (*source)().value_or("") : png;
}

// A kept copy that turns out damaged has been partly uploaded, which decoding then writes over.
void Texture::DecodePng() {
  TextureLedger::NoteDecoded(*this);
  const StripTaker upload = [](int top, Bitmap& strip) { TextureUploads::Upload(0, top, strip); };
  std::string bytes = ReadPng();
  // Found before the bytes are moved into the decoding below.
  const std::string kept = PageCache::PathFor(bytes, StoredWidth(), StoredHeight());
  if (const std::optional<bool> keptOpaque = PageCache::Read(kept, StoredWidth(), StoredHeight(), upload))
    return FinishDecoding(true, *keptOpaque);
  PageCache::Keeper keeper(kept, StoredWidth(), StoredHeight());
  PictureDecoding decoding(std::move(bytes), width, height, detail, [&](int top, Bitmap& strip) {
    upload(top, strip);
    keeper.Add(strip);
  });
  decoding.Step(kWholePicture);
  if (decoding.IsSound()) keeper.Finish(decoding.IsOpaque());
  FinishDecoding(decoding.IsSound(), decoding.IsOpaque());
}

int64_t Texture::DecodeAhead(int64_t pixels) {
  // The budget comes back whole, for AdvanceDecoding to spend on the next texture.
  if (glName != 0 || png.empty()) return pixels;
  if (ahead && ahead->detail != WantedDetail()) ahead.reset();
  if (!ahead) ahead = std::make_unique<Ahead>(ReadPng(), width, height, WantedDetail());
  return ahead->decoding.Step(pixels);
}

bool Texture::IsDecodedAhead() const { return ahead && ahead->decoding.IsDone(); }

void Texture::DropAhead() { ahead.reset(); }

// What is left is decoded now, as the picture is to be drawn.
void Texture::UploadAhead() {
  TextureLedger::NoteDecoded(*this);
  ahead->decoding.Step(kWholePicture);
  if (ahead->decoding.IsSound()) {
    for (size_t level = 0; level < ahead->levels.size(); ++level) {
      const Bitmap& copy = ahead->levels[level];
      TextureUploads::UploadToLevel(static_cast<int>(level), 0, copy, copy.height);
    }
    // The copies are already uploaded, so UseReducedCopies need not build them.
    hasReducedCopies = ahead->levels.size() > 1;
  }
  FinishDecoding(ahead->decoding.IsSound(), ahead->decoding.IsOpaque());
  ahead.reset();
}

void Texture::FinishDecoding(bool sound, bool allOpaque) {
  opaque = allOpaque;
  if (sound) return;
  Log::Error("A picture is damaged and stays blank");
  // Both callers run within Bind before UploadWaiting, so the blank goes up in the same drawing.
  // It has the stored size, to cover whatever strips were uploaded.
  waiting.push_back({0, 0, Bitmap(StoredWidth(), StoredHeight())});
}

}  // namespace tilenook
