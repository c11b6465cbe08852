#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

struct LZ4F_cctx_s;

// Pictures from PNGs as they were decoded, at the size stored, kept on disk while a folder is open, so that a
// later start reads them back for a fraction of decoding them. A file is named after its PNG's content and
// the size decoded, so a changed PNG finds none, and its own sum covers every byte that it gives, so a file
// cut short or damaged is decoded afresh. The folder keeps at most kMostBytes; the least used files go first.
namespace tilenook::PageCache {

inline constexpr uintmax_t kMostBytes = 32 << 20;

// From now on pages decoded are kept in `folder` and read from it.
void Open(std::string folder);
// Pages decoded from now on are not kept, nor read.
void Close();
bool IsOpen();

// The file that keeps `png` decoded at this size; empty while no folder is open.
std::string PathFor(std::string_view png, int width, int height);

// Hands the kept picture at `path` to `take`, a strip at a time. Gives whether every pixel was opaque, or
// nothing when there is none or it is damaged, which `take` may have been handed some strips of by then.
std::optional<bool> Read(const std::string& path, int width, int height, const StripTaker& take);

// Gathers a picture's strips as they are decoded, and keeps them at `path` once whole.
class Keeper {
 public:
  Keeper(std::string path, int width, int height);
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;
  ~Keeper();

  void Add(const Bitmap& strip);
  // Writes the file in the background, after making room for it.
  void Finish(bool opaque);

 private:
  void Compress(std::string_view bytes);

  std::string path;
  int width;
  int height;
  LZ4F_cctx_s* context = nullptr;
  std::string bytes;
  bool failed = false;
};

}  // namespace tilenook::PageCache
