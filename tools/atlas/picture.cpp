#include "picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace tilenook::atlas {
namespace {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void Check(cairo_status_t status, const std::string& subject) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(subject + ": " + cairo_status_to_string(status));
}

[[noreturn]] void Fail(GError* error, const std::string& path) {
  const std::string message = path + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Picture::Picture(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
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
  Picture picture(static_cast<int>(std::lround(viewport.width)),
                  static_cast<int>(std::lround(viewport.height)));
  const Painter painter(cairo_create(picture.surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error)) Fail(error, path);
  return picture;
}

void Picture::WritePng(const std::string& path) const {
  Check(cairo_surface_write_to_png(surface.get(), path.c_str()), path);
}

std::uint32_t* Picture::Row(int y) const {
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) + y * stride);
}

}  // namespace tilenook::atlas
