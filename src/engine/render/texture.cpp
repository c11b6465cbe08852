#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/png_strips.h"
#include "engine/render/texture_memory.h"
#include "engine/storage/files.h"

namespace tilenook {
namespace {

constexpr int kLargestSide = 8192;
// The smallest reduced copy is a quarter of the size: smaller ones would mix neighbours in an atlas.
constexpr int kLastMipLevel = 2;

constexpr size_t kPngHeaderBytes = 24;

struct Ledger {
  // Deleted with the next drawing, as static textures die when OpenGL may be gone.
  std::vector<GLuint> abandonedNames;
  std::map<const Texture*, std::string> files;
  std::set<Texture*> decoded;
  // A KeepOnly that waits for the next drawing.
  std::optional<std::vector<TextureRef>> toKeep;
  std::set<const Texture*> spared;
};

Ledger& GetLedger() {
  static auto* ledger = new Ledger;
  return *ledger;
}

uint32_t BigEndianAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// Returns whether every pixel was opaque.
bool Premultiply(Bitmap& bitmap) {
  bool opaque = true;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    opaque = false;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return opaque;
}

void Upload(int x, int y, const Bitmap& bitmap) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

}  // namespace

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
  return texture;
}

TextureRef Texture::FromPixels(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
  texture->waiting.push_back({0, 0, std::move(bitmap)});
  return texture;
}

TextureRef Texture::Editable(int width, int height) {
  TextureRef texture = FromPixels(Bitmap(width, height));
  texture->editable = true;
  return texture;
}

Texture::~Texture() {
  Ledger& ledger = GetLedger();
  if (glName != 0) ledger.abandonedNames.push_back(glName);
  ledger.files.erase(this);
  ledger.decoded.erase(this);
}

void Texture::FreeAbandoned() {
  Ledger& ledger = GetLedger();
  const auto toKeep = std::exchange(ledger.toKeep, std::nullopt);
  if (toKeep) {
    for (const TextureRef& texture : *toKeep) ledger.spared.insert(texture.get());
    std::erase_if(ledger.decoded, [&](Texture* texture) {
      if (ledger.spared.contains(texture)) return false;
      ledger.abandonedNames.push_back(std::exchange(texture->glName, 0));
      texture->hasReducedCopies = texture->usesReducedCopies = false;
      return true;
    });
    ledger.spared.clear();
  }
  glDeleteTextures(static_cast<GLsizei>(ledger.abandonedNames.size()), ledger.abandonedNames.data());
  ledger.abandonedNames.clear();
  if (!toKeep) return;
  for (const TextureRef& texture : *toKeep) texture->Bind(true);  // Its reduced copies are made ahead too.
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
    Allocate();
    if (!png.empty()) DecodePng();
  }
  glBindTexture(GL_TEXTURE_2D, glName);
  UploadWaiting();
  UseReducedCopies(shownSmall && !editable);
}

void Texture::UploadWaiting() {
  for (Patch& patch : waiting) {
    opaque = Premultiply(patch.bitmap) && !editable;
    Upload(patch.x, patch.y, patch.bitmap);
  }
  waiting.clear();
}

void Texture::UseReducedCopies(bool use) {
  if (std::exchange(usesReducedCopies, use) == use) return;
  if (!std::exchange(hasReducedCopies, true)) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::Allocate() {
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // After the filter, or the driver sets room aside for reduced copies that may never be wanted.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::DecodePng() {
  Ledger& ledger = GetLedger();
  ledger.decoded.insert(this);
  const auto file = ledger.files.find(this);
  const std::string bytes = file == ledger.files.end() ? png : Files::Read(file->second).value_or("");
  opaque = true;
  const bool sound = DecodePngInStrips(bytes, width, height, [this](int top, Bitmap& strip) {
    opaque &= Premultiply(strip);
    Upload(0, top, strip);
  });
  if (sound) return;
  Log::Error("A picture is damaged and stays blank");
  waiting.push_back({0, 0, Bitmap(width, height)});
}

TextureRef TextureMemory::FromPngFile(const std::string& path) {
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), kPngHeaderBytes);
  TextureRef texture = Texture::FromPng(std::move(header));
  if (texture) GetLedger().files[texture.get()] = path;
  return texture;
}

void TextureMemory::KeepOnly(std::vector<TextureRef> textures) { GetLedger().toKeep = std::move(textures); }

void TextureMemory::Spare(const Texture* texture) {
  if (GetLedger().toKeep) GetLedger().spared.insert(texture);
}

int TextureMemory::DecodedCount() { return static_cast<int>(GetLedger().decoded.size()); }

}  // namespace tilenook
