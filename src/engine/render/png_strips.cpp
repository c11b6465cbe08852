/*
 * Pulls rows out of a PNG held in memory through libpng, one strip for each TakeNext. The
 * constructor checks the header against the expected size, and each later call carries on from the
 * library's own state, so strips come strictly in order from the top. A fault clears `sound`,
 * which ends the decoding for good.
 */
#include "engine/render/png_strips.h"

#include <png.h>

#include <algorithm>

namespace tilenook {
namespace {

constexpr int kStripRows = 32;

}  // namespace

class PngStrips::Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {
    png_set_read_fn(png, &rest, ReadBytes);
    // Each chunk's CRC already covers the compressed bytes, so the stream's own sum of what they inflate to
    // is not worked out: it took a fifth of decoding.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  }
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
  // libpng keeps the address of `rest`, so a Reader must stay where it was built.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // The library reports a fault by a long jump, so these two hold nothing that needs destroying.
  bool ReadHeader(int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row must come to `width` pixels of four bytes, which checks the width and the conversion
    // above together.
    return png_get_rowbytes(png, info) == width * sizeof(Pixel) &&
           png_get_image_height(png, info) == static_cast<png_uint_32>(height);
  }

  bool ReadRows(Bitmap& strip) {
    // Set anew, as a jump may not land in ReadHeader once that has returned.
    if (setjmp(png_jmpbuf(png))) return false;
    // An interlaced picture of 10 rows takes 70 calls: seven passes over the same strip, each
    // adding to what the earlier ones left there.
    for (int row = 0; row < strip.height * passes; ++row)
      png_read_row(png, reinterpret_cast<png_bytep>(&strip.At(0, row % strip.height)), nullptr);
    return true;
  }

  bool IsInterlaced() const { return passes > 1; }

 private:
  static void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest.copy(reinterpret_cast<char*>(out), count) != count) png_error(png, "cut short");
    rest.remove_prefix(count);
  }

  std::string_view rest;
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  int passes = 1;
};

// The reader views the member `bytes`, not the parameter, which has been moved from. The member is
// declared before the reader and so outlives it.
PngStrips::PngStrips(std::string bytes, int width, int height)
    : bytes(std::move(bytes)), reader(std::make_unique<Reader>(this->bytes)), height(height) {
  sound = reader->ReadHeader(width, height);
  if (sound) strip = Bitmap(width, reader->IsInterlaced() ? height : std::min(kStripRows, height));
}

PngStrips::~PngStrips() = default;

void PngStrips::TakeNext(const StripTaker& take) {
  if (IsDone()) return;
  // A height of 70 gives strips of 32, 32 and 6 rows.
  if (top + strip.height > height) strip = Bitmap(strip.width, height - top);
  sound = reader->ReadRows(strip);
  if (!sound) return;
  take(top, strip);
  top += strip.height;
}

}  // namespace tilenook
