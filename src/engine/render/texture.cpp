#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace tilenook {
namespace {

constexpr int kLargestSide = 8192;
// The smallest reduced copy is a quarter of the size: smaller ones would mix neighbours in an atlas.
constexpr int kLastMipLevel = 2;

// Deleted with the next drawing, as static textures die when OpenGL may be gone.
std::vector<GLuint>& AbandonedNames() {
  static auto* names = new std::vector<GLuint>;
  return *names;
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

}  // namespace

TextureRef Texture::FromPng(std::string bytes) {
  // Unless the header is the first chunk, the size that is checked here is not the one that is decoded.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  if (bytes.size() < kHeightOffset + 4 || !bytes.starts_with(kStart)) return nullptr;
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
  if (glName != 0) AbandonedNames().push_back(glName);
}

void Texture::FreeAbandoned() {
  glDeleteTextures(static_cast<GLsizei>(AbandonedNames().size()), AbandonedNames().data());
  AbandonedNames().clear();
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
  if (glName == 0) Allocate();
  glBindTexture(GL_TEXTURE_2D, glName);
  if (!png.empty()) DecodePng();
  UploadWaiting();
  UseReducedCopies(shownSmall && !editable);
}

void Texture::UploadWaiting() {
  for (Patch& patch : waiting) {
    opaque = Premultiply(patch.bitmap) && !editable;
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.bitmap.width, patch.bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.bitmap.pixels.data());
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::DecodePng() {
  std::optional<Bitmap> bitmap = Bitmap::Decode(std::exchange(png, {}));
  if (!bitmap) Log::Error("A picture is damaged and stays blank");
  waiting.push_back({0, 0, bitmap ? std::move(*bitmap) : Bitmap(width, height)});
}

}  // namespace tilenook
