/*
 * Reads, draws and writes pictures that are held as cairo surfaces. ReadPng and RenderSvg both
 * paint onto a new ARGB surface, so later code meets a single pixel layout. WritePng goes the
 * other way: it turns one row after another into straight alpha and hands it to libpng. Errors
 * that the libraries report come out as std::runtime_error.
 */
#include "picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tilenook::atlas {
namespace {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void Check(cairo_status_t status, const std::string& subject) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(subject + ": " + cairo_status_to_string(status));
}

// Takes over the error and frees it, so the message has to be copied first.
[[noreturn]] void Fail(GError* error, const std::string& path) {
  const std::string message = path + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// The art is flat colour, whose rows repeat whole runs of pixels: unfiltered, it packs a little smaller and
// decodes in half the time.
constexpr int kCompression = 9;

// Straight alpha, rounded as the drawing library rounds it.
void Unpremultiply(const std::uint32_t* row, std::vector<png_byte>& bytes) {
  for (std::size_t x = 0; x < bytes.size() / 4; ++x) {
    const std::uint32_t alpha = row[x] >> 24;
    png_byte* out = &bytes[x * 4];
    for (int channel = 0; channel < 3; ++channel) {
      // Shifting the whole value gives red, green and blue in the order that PNG wants, whatever
      // the machine's byte order.
      const std::uint32_t value = row[x] >> (16 - 8 * channel) & 0xff;
      // A value of 64 under alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour
      // to recover and would divide by zero.
      out[channel] = alpha == 0 ? 0 : static_cast<png_byte>((value * 255 + alpha / 2) / alpha);
    }
    out[3] = static_cast<png_byte>(alpha);
  }
}

// The library reports a fault by a long jump, so this holds nothing that needs destroying.
bool Encode(const Picture& picture, png_structp png, png_infop info, std::vector<png_byte>& row) {
  // setjmp returns 0 when called and something else when libpng jumps back here, so a fault in any
  // call below ends in this return.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kCompression);
  png_write_info(png, info);
  for (int y = 0; y < picture.Height(); ++y) {
    Unpremultiply(picture.Row(y), row);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

Picture::Picture(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
  // cairo hands back a surface in an error state rather than null, so only its status tells of a
  // failure. The same goes for a file that ReadPng cannot open.
  Check(cairo_surface_status(surface.get()), "new picture");
}

Picture Picture::ReadPng(const std::string& path) {
  const decltype(surface) file(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  Check(cairo_surface_status(file.get()), path);
  // An opaque file is read without an alpha channel; painting it gives it one.
  Picture picture(cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get()));
  const Painter painter(cairo_create(picture.surface.get()), cairo_destroy);
  cairo_set_source_surface(painter.get(), file.get(), 0, 0);
  cairo_paint(painter.get());
  // The pixels are read directly afterwards, and cairo asks for a flush before that.
  cairo_surface_flush(picture.surface.get());
  return picture;
}

Picture Picture::RenderSvg(const std::string& path) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_file(path.c_str(), &error), g_object_unref);
  if (!svg) Fail(error, path);

  RsvgRectangle viewport{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height)) {
    throw std::runtime_error(path + ": no width and height");
  }
  // The surface gets whole pixels while the viewport keeps its fraction: a width of 100.4 is drawn
  // at that size onto 100 pixels.
  Picture picture(static_cast<int>(std::lround(viewport.width)),
                  static_cast<int>(std::lround(viewport.height)));
  const Painter painter(cairo_create(picture.surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error)) Fail(error, path);
  return picture;
}

void Picture::WritePng(const std::string& path) const {
  // RenderSvg does not flush after drawing, so this has to come before the rows are read.
  cairo_surface_flush(surface.get());
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  bool written = file && png && info;
  if (written) {
    png_init_io(png, file.get());
    // Lives here and not in Encode, where a long jump would skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(Width()) * 4);
    written = Encode(*this, png, info, row);
  }
  // Reached after success and failure alike, and it accepts null, so the structs are freed before
  // anything is thrown.
  png_destroy_write_struct(&png, &info);
  // Flushing brings out write errors, such as a full disk, that buffering has held back. The
  // deleter drops the result of fclose, so they would go unnoticed there.
  if (!written || std::fflush(file.get()) != 0) throw std::runtime_error(path + ": cannot be written");
}

std::uint32_t* Picture::Row(int y) const {
  // cairo may pad its rows, so the step is the stride in bytes and not four times the width.
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) + y * stride);
}

}  // namespace tilenook::atlas
