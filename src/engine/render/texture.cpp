#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/heap.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/png_strips.h"
#include "engine/render/shrink.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_memory.h"
#include "engine/storage/files.h"

namespace tilenook {
namespace {

constexpr int kLargestSide = 8192;
// The smallest reduced copy is a quarter of the size: smaller ones would mix neighbours in an atlas.
constexpr int kLastMipLevel = 2;

constexpr size_t kPngHeaderBytes = 24;
// Beyond this, what is out of sight gives its memory back even within a scene.
constexpr int64_t kMostDecodedPixels = 13'000'000;
// However much is on show, small pictures that take turns stay decoded.
constexpr int64_t kPixelsAllowedIdle = 1'500'000;
// Steps of the detail that follows the screen, so that a small change of size decodes nothing again.
constexpr float kDetailSteps = 20;
constexpr int kCopyStripRows = 32;
// About two thirds of a millisecond's work, a strip or two of a wide page.
constexpr int64_t kPixelsDecodedAheadInAFrame = 40'000;
constexpr int64_t kWholePicture = int64_t{kLargestSide} * kLargestSide;

struct Ledger {
  // Asked for soon, and not yet uploaded.
  std::vector<TextureRef> soon;
  // Deleted with the next drawing, as static textures die when OpenGL may be gone.
  std::vector<GLuint> abandonedNames;
  int64_t abandonedPixels = 0;
  std::map<const Texture*, TextureMemory::PngSource> sources;  // of the PNGs whose bytes are not kept
  // The textures from PNGs that hold graphics memory, each with the last drawing that showed it.
  std::map<Texture*, int64_t> decoded;
  int64_t drawing = 0;
  std::set<const Texture*> aboutToBeDrawn;
  std::set<TextureRef> kept;
  bool keepsOnlyThose = false;
};

Ledger& GetLedger() {
  static auto* ledger = new Ledger;
  return *ledger;
}

// The decoded textures that have to go, which are those that were shown longest ago.
std::vector<Texture*> Surplus(const Ledger& ledger) {
  const auto pixelsOf = [](const Texture* texture) { return int64_t{texture->Width()} * texture->Height(); };
  std::set<const Texture*> needed = ledger.aboutToBeDrawn;
  for (const TextureRef& texture : ledger.kept) needed.insert(texture.get());
  int64_t room = kMostDecodedPixels;
  for (const Texture* texture : needed) room -= pixelsOf(texture);
  room = ledger.keepsOnlyThose ? 0 : std::max(room, kPixelsAllowedIdle);

  std::vector<Texture*> idle;
  for (const auto& [texture, drawing] : ledger.decoded) {
    if (!needed.contains(texture)) idle.push_back(texture);
  }
  std::ranges::sort(idle, {}, [&](Texture* texture) { return ledger.decoded.at(texture); });
  while (!idle.empty() && (room -= pixelsOf(idle.back())) >= 0) idle.pop_back();
  return idle;
}

// A software renderer holds a finished job's textures until that job's place is used again, so it is given
// a few empty ones. The frame is cleared afterwards in any case.
void ReleaseDeleted() {
  glFinish();
  for (int job = 0; job < 8; ++job) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  glFinish();
}

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// Returns whether every pixel was opaque. Every pixel takes the same steps, which leave an opaque one as it
// was, so the loop has no branch to slow it.
bool Premultiply(Bitmap& bitmap) {
  uint32_t alphas = 255;
  for (Pixel& pixel : bitmap.pixels) {
    uint32_t word = 0;
    std::memcpy(&word, &pixel, sizeof word);
    const uint32_t alpha = word >> 24;
    alphas &= alpha;
    // Red and blue side by side, each in sixteen bits: times alpha / 255, rounded.
    uint32_t redBlue = (word & 0xff00ff) * alpha + 0x800080;
    redBlue = (redBlue + (redBlue >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
    uint32_t green = (word >> 8 & 0xff) * alpha + 0x80;
    green = (green + (green >> 8)) >> 8 & 0xff;
    word = redBlue | green << 8 | alpha << 24;
    std::memcpy(&pixel, &word, sizeof word);
  }
  return alphas == 255;
}

// One channel, which every channel of a sample repeats: premultiplied white. It starts clear.
void SetRoomForCoverage(int width, int height) {
  const std::vector<uint8_t> clear(static_cast<size_t>(width) * height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// Enough for the screen's height, in steps.
float ScreenDetail() {
  const float wanted = static_cast<float>(Screen::Height()) / (2 * Camera::kDefaultSize * kPixelsPerUnit);
  return std::min(1.0f, std::ceil(wanted * kDetailSteps) / kDetailSteps);
}

int Scaled(int size, float detail) { return std::max(1, RoundToInt(static_cast<float>(size) * detail)); }

bool CanHaveCopies(int width, int height) { return std::max(width, height) >= 1 << kLastMipLevel; }

// Room for reduced copies that turn out to be wanted later costs a move of the whole picture.
// Returns whether there is room for the reduced copies.
bool SetRoomAside(int width, int height, bool withReducedCopies) {
  if (withReducedCopies && CanHaveCopies(width, height)) {
    glTexStorage2D(GL_TEXTURE_2D, kLastMipLevel + 1, GL_RGBA8, width, height);
    return true;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return false;
}

void Upload(int x, int y, const Bitmap& bitmap) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

// Of a level whose size may be less than the bitmap's.
void UploadToLevel(int level, int y, const Bitmap& bitmap, int levelHeight) {
  const int rows = std::min(bitmap.height, levelHeight - y);
  if (rows <= 0) return;
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

// On the processor, from what the graphics card holds: the software renderer would first compile a
// program to make them.
void BuildReducedCopies(GLuint name, int width, int height, bool hasRoom) {
  const auto levelHeight = [&](int level) { return std::max(1, height >> level); };
  for (int level = 1; level <= kLastMipLevel && !hasRoom; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, width >> level), levelHeight(level), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  GLint drawing = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawing);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  for (int top = 0; top < height; top += kCopyStripRows) {
    Bitmap strip(width, std::min(kCopyStripRows, height - top));
    glReadPixels(0, top, width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
    for (int level = 1; level <= kLastMipLevel; ++level) {
      strip = Halved(strip);
      UploadToLevel(level, top >> level, strip, levelHeight(level));
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing);
  glDeleteFramebuffers(1, &reader);
}

void UploadCoverage(int x, int y, const Bitmap& bitmap) {
  std::vector<uint8_t> alphas(bitmap.pixels.size());
  std::ranges::transform(bitmap.pixels, alphas.begin(), &Pixel::a);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                  alphas.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Premultiplies the strips of a PNG and brings them to the detail stored, for `take`, a few at a time.
class PictureDecoding {
 public:
  PictureDecoding(std::string bytes, int width, int height, float detail, StripTaker take)
      : strips(std::move(bytes), width, height), width(width), take(std::move(take)) {
    if (detail < 1)
      shrinker.emplace(width, height, Scaled(width, detail), Scaled(height, detail), this->take);
  }

  // Decodes strips until about `pixels` of the PNG are done, or all are. Returns what is left of `pixels`.
  int64_t Step(int64_t pixels) {
    const StripTaker next = [&](int top, Bitmap& strip) {
      opaque &= Premultiply(strip);
      shrinker ? shrinker->Add(strip) : take(top, strip);
      pixels -= int64_t{width} * strip.height;
    };
    while (pixels > 0 && !strips.IsDone()) strips.TakeNext(next);
    return pixels;
  }

  bool IsDone() const { return strips.IsDone(); }
  bool IsSound() const { return strips.IsSound(); }
  bool IsOpaque() const { return opaque; }

 private:
  PngStrips strips;
  int width;
  StripTaker take;
  std::optional<Shrinker> shrinker;
  bool opaque = true;
};

// Each strip of the picture as stored also makes its part of the reduced copies, as BuildReducedCopies would.
void AddToLevels(std::vector<Bitmap>& levels, int top, Bitmap strip) {
  for (size_t level = 0; level < levels.size(); ++level) {
    if (level > 0) strip = Halved(strip);
    Bitmap& into = levels[level];
    const int y = top >> level;
    const int rows = std::min(strip.height, into.height - y);
    if (rows > 0) std::ranges::copy_n(strip.pixels.begin(), int64_t{rows} * strip.width, &into.At(0, y));
  }
}

}  // namespace

// The picture as stored and its reduced copies, filled a strip at a time.
struct Texture::Ahead {
  Ahead(std::string png, int width, int height, float detail)
      : detail(detail), decoding(std::move(png), width, height, detail, [this](int top, Bitmap& strip) {
          AddToLevels(levels, top, strip);
        }) {
    const int storedWidth = Scaled(width, detail);
    const int storedHeight = Scaled(height, detail);
    const int lastLevel = CanHaveCopies(storedWidth, storedHeight) ? kLastMipLevel : 0;
    for (int level = 0; level <= lastLevel; ++level)
      levels.emplace_back(std::max(1, storedWidth >> level), std::max(1, storedHeight >> level));
  }

  float detail;
  std::vector<Bitmap> levels;
  PictureDecoding decoding;
};

TextureRef Texture::FromPng(std::string bytes) {
  // Unless the header is the first chunk, the size that is checked here is not the one that is decoded.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  if (bytes.size() < kPngHeaderBytes || !bytes.starts_with(kStart)) return nullptr;
  const uint32_t width = BigEndianAt(bytes, kWidthOffset);
  const uint32_t height = BigEndianAt(bytes, kHeightOffset);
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

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture() {
  Ledger& ledger = GetLedger();
  if (glName != 0) {
    ledger.abandonedNames.push_back(glName);
    ledger.abandonedPixels += int64_t{width} * height;
  }
  ledger.sources.erase(this);
  ledger.decoded.erase(this);
}

float Texture::Detail() const { return !followsScreen ? 1 : glName != 0 ? detail : ScreenDetail(); }

float Texture::WantedDetail() const { return followsScreen ? ScreenDetail() : 1; }

int Texture::StoredWidth() const { return Scaled(width, detail); }
int Texture::StoredHeight() const { return Scaled(height, detail); }

void Texture::FreeAbandoned() {
  Ledger& ledger = GetLedger();
  // Only a newcomer pushes others out: a picture that merely blinks is not decoded over and over.
  const bool makesRoom =
      ledger.keepsOnlyThose ||
      std::ranges::any_of(ledger.aboutToBeDrawn, [](const Texture* texture) { return texture->glName == 0; });
  std::vector<Texture*> freed = makesRoom ? Surplus(ledger) : std::vector<Texture*>{};
  // Those decoded for a screen of another size are decoded again when next drawn.
  for (const auto& [texture, drawing] : ledger.decoded) {
    if (texture->followsScreen && texture->detail != ScreenDetail()) freed.push_back(texture);
  }
  int64_t pixelsFreed = std::exchange(ledger.abandonedPixels, 0);
  for (Texture* texture : freed) {
    if (texture->glName == 0) continue;
    pixelsFreed += int64_t{texture->width} * texture->height;
    ledger.decoded.erase(texture);
    ledger.abandonedNames.push_back(std::exchange(texture->glName, 0));
    texture->hasReducedCopies = texture->usesReducedCopies = false;
  }
  glDeleteTextures(static_cast<GLsizei>(ledger.abandonedNames.size()), ledger.abandonedNames.data());
  ledger.abandonedNames.clear();
  ledger.aboutToBeDrawn.clear();
  ++ledger.drawing;
  const bool releases = ledger.keepsOnlyThose || pixelsFreed > kPixelsAllowedIdle;
  if (releases) ReleaseDeleted();
  for (const TextureRef& texture : ledger.soon) {
    if (texture->IsDecodedAhead()) texture->Bind(true);
  }
  std::erase_if(ledger.soon, [](const TextureRef& texture) { return texture->glName != 0; });
  if (std::exchange(ledger.keepsOnlyThose, false)) {
    for (const TextureRef& texture : ledger.kept) texture->Bind(true);  // With its reduced copies.
  }
  // Only once the kept pages are decoded, so that the heap also gives back what their decoding left free.
  if (releases) Heap::ReturnFreePages();
}

Rect Texture::Uv(int x, int y, int regionWidth, int regionHeight) const {
  const Vec2 size(width, height);
  return {Vec2(x, height - y - regionHeight) / size, Vec2(x + regionWidth, height - y) / size};
}

void Texture::Write(int x, int y, Bitmap region) {
  if (!editable || x < 0 || y < 0 || x + region.width > width || y + region.height > height) {
    throw std::out_of_range("The region cannot be written to this texture");
  }
  waiting.push_back({x, y, std::move(region)});
}

void Texture::Bind(bool shownSmall) {
  if (glName == 0) {
    detail = WantedDetail();
    if (ahead && ahead->detail != detail) ahead.reset();
    Allocate();
    if (editable) {
      SetRoomForCoverage(width, height);
    } else {
      hasRoomForCopies = SetRoomAside(StoredWidth(), StoredHeight(), shownSmall || ahead);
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
      UploadCoverage(patch.x, patch.y, patch.bitmap);
      continue;
    }
    opaque = Premultiply(patch.bitmap);
    Upload(patch.x, patch.y, patch.bitmap);
  }
  waiting.clear();
}

void Texture::UseReducedCopies(bool use) {
  if (std::exchange(usesReducedCopies, use) == use) return;
  if (!std::exchange(hasReducedCopies, true))
    BuildReducedCopies(glName, StoredWidth(), StoredHeight(), hasRoomForCopies);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::Allocate() {
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::string Texture::ReadPng() const {
  const Ledger& ledger = GetLedger();
  const auto source = ledger.sources.find(this);
  return source == ledger.sources.end() ? png : source->second().value_or("");
}

void Texture::DecodePng() {
  Ledger& ledger = GetLedger();
  ledger.decoded[this] = ledger.drawing;
  PictureDecoding decoding(ReadPng(), width, height, detail,
                           [](int top, Bitmap& strip) { Upload(0, top, strip); });
  decoding.Step(kWholePicture);
  FinishDecoding(decoding.IsSound(), decoding.IsOpaque());
}

int64_t Texture::DecodeAhead(int64_t pixels) {
  if (glName != 0 || png.empty()) return pixels;
  if (ahead && ahead->detail != WantedDetail()) ahead.reset();
  if (!ahead) ahead = std::make_unique<Ahead>(ReadPng(), width, height, WantedDetail());
  return ahead->decoding.Step(pixels);
}

bool Texture::IsDecodedAhead() const { return ahead && ahead->decoding.IsDone(); }

void Texture::DropAhead() { ahead.reset(); }

// What is left is decoded now, as the picture is to be drawn.
void Texture::UploadAhead() {
  Ledger& ledger = GetLedger();
  ledger.decoded[this] = ledger.drawing;
  ahead->decoding.Step(kWholePicture);
  if (ahead->decoding.IsSound()) {
    for (size_t level = 0; level < ahead->levels.size(); ++level) {
      const Bitmap& copy = ahead->levels[level];
      UploadToLevel(static_cast<int>(level), 0, copy, copy.height);
    }
    hasReducedCopies = ahead->levels.size() > 1;
  }
  FinishDecoding(ahead->decoding.IsSound(), ahead->decoding.IsOpaque());
  ahead.reset();
}

void Texture::FinishDecoding(bool sound, bool allOpaque) {
  opaque = allOpaque;
  if (sound) return;
  Log::Error("A picture is damaged and stays blank");
  waiting.push_back({0, 0, Bitmap(StoredWidth(), StoredHeight())});
}

TextureRef TextureMemory::FromPngFile(const std::string& path) {
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), kPngHeaderBytes);
  return FromPngSource(std::move(header), [path] { return Files::Read(path); });
}

TextureRef TextureMemory::FromPngSource(std::string bytes, PngSource read) {
  bytes.resize(std::min(bytes.size(), kPngHeaderBytes));
  TextureRef texture = Texture::FromPng(std::move(bytes));
  if (texture) GetLedger().sources[texture.get()] = std::move(read);
  return texture;
}

void TextureMemory::KeepOnly(const std::vector<TextureRef>& textures) {
  Ledger& ledger = GetLedger();
  ledger.kept = {textures.begin(), textures.end()};
  ledger.keepsOnlyThose = true;
  for (const TextureRef& texture : ledger.soon) texture->DropAhead();
  ledger.soon.clear();
}

void TextureMemory::DecodeSoon(const std::vector<TextureRef>& textures) {
  Ledger& ledger = GetLedger();
  for (const TextureRef& texture : textures) {
    if (ledger.kept.insert(texture).second) ledger.soon.push_back(texture);
  }
}

void TextureMemory::AdvanceDecoding() {
  int64_t pixels = kPixelsDecodedAheadInAFrame;
  for (const TextureRef& texture : GetLedger().soon) {
    if (pixels <= 0) return;
    pixels = texture->DecodeAhead(pixels);
  }
}

void TextureMemory::GiveBackAll() {
  if (DecodedCount() == 0) return;
  KeepOnly({});
  Texture::FreeAbandoned();
}

void TextureMemory::Spare(Texture* texture) {
  if (!texture) return;
  Ledger& ledger = GetLedger();
  ledger.aboutToBeDrawn.insert(texture);
  if (const auto entry = ledger.decoded.find(texture); entry != ledger.decoded.end())
    entry->second = ledger.drawing;
}

int TextureMemory::DecodedCount() { return static_cast<int>(GetLedger().decoded.size()); }

}  // namespace tilenook
