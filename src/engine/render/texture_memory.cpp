#include "engine/render/texture_memory.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "engine/platform/heap.h"
#include "engine/render/picture_decoding.h"
#include "engine/render/texture_ledger.h"
#include "engine/storage/files.h"

namespace tilenook {
namespace {

// Beyond this, what is out of sight gives its memory back even within a scene.
constexpr int64_t kMostDecodedPixels = 13'000'000;
// However much is on show, small pictures that take turns stay decoded.
constexpr int64_t kPixelsAllowedIdle = 1'500'000;
// About two thirds of a millisecond's work, a strip or two of a wide page.
constexpr int64_t kPixelsDecodedAheadInAFrame = 40'000;

struct Ledger {
  // Asked for soon, and not yet uploaded.
  std::vector<TextureRef> soon;
  // Deleted with the next drawing, as static textures die when OpenGL may be gone.
  std::vector<GLuint> abandonedNames;
  int64_t abandonedPixels = 0;
  std::map<const Texture*, TextureMemory::PngSource> sources;  // of the PNGs whose bytes are not kept
  // The textures from PNGs that hold graphics memory, each with when it was last shown: a count of showings,
  // so that of those shown in one drawing the one drawn first makes way first, whatever their addresses.
  std::map<Texture*, int64_t> decoded;
  int64_t showings = 0;
  std::set<const Texture*> aboutToBeDrawn;
  std::set<TextureRef> kept;
  bool keepsOnlyThose = false;
};

Ledger& GetLedger() {
  static auto* ledger = new Ledger;
  return *ledger;
}

int64_t PixelsOf(const Texture& texture) { return int64_t{texture.Width()} * texture.Height(); }

// The decoded textures that have to go, which are those that were shown longest ago.
std::vector<Texture*> Surplus(const Ledger& ledger) {
  std::set<const Texture*> needed = ledger.aboutToBeDrawn;
  for (const TextureRef& texture : ledger.kept) needed.insert(texture.get());
  int64_t room = kMostDecodedPixels;
  for (const Texture* texture : needed) room -= PixelsOf(*texture);
  room = ledger.keepsOnlyThose ? 0 : std::max(room, kPixelsAllowedIdle);

  std::vector<Texture*> idle;
  for (const auto& [texture, drawing] : ledger.decoded) {
    if (!needed.contains(texture)) idle.push_back(texture);
  }
  std::ranges::sort(idle, {}, [&](Texture* texture) { return ledger.decoded.at(texture); });
  while (!idle.empty() && (room -= PixelsOf(*idle.back())) >= 0) idle.pop_back();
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

}  // namespace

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
    pixelsFreed += PixelsOf(*texture);
    ledger.decoded.erase(texture);
    ledger.abandonedNames.push_back(std::exchange(texture->glName, 0));
    texture->hasReducedCopies = texture->usesReducedCopies = false;
  }
  glDeleteTextures(static_cast<GLsizei>(ledger.abandonedNames.size()), ledger.abandonedNames.data());
  ledger.abandonedNames.clear();
  ledger.aboutToBeDrawn.clear();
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

void TextureLedger::NoteDecoded(Texture& texture) {
  Ledger& ledger = GetLedger();
  ledger.decoded[&texture] = ++ledger.showings;
}

const TextureMemory::PngSource* TextureLedger::SourceOf(const Texture& texture) {
  const Ledger& ledger = GetLedger();
  const auto source = ledger.sources.find(&texture);
  return source == ledger.sources.end() ? nullptr : &source->second;
}

void TextureLedger::Forget(Texture& texture, unsigned glName) {
  Ledger& ledger = GetLedger();
  if (glName != 0) {
    ledger.abandonedNames.push_back(glName);
    ledger.abandonedPixels += PixelsOf(texture);
  }
  ledger.sources.erase(&texture);
  ledger.decoded.erase(&texture);
}

TextureRef TextureMemory::FromPngFile(const std::string& path) {
  std::string header(Texture::kPngHeaderBytes, '\0');
  std::ifstream(path, std::ios::binary).read(header.data(), Texture::kPngHeaderBytes);
  return FromPngSource(std::move(header), [path] { return Files::Read(path); });
}

TextureRef TextureMemory::FromPngSource(std::string bytes, PngSource read) {
  bytes.resize(std::min(bytes.size(), Texture::kPngHeaderBytes));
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
    entry->second = ++ledger.showings;
}

int TextureMemory::DecodedCount() { return static_cast<int>(GetLedger().decoded.size()); }

}  // namespace tilenook
