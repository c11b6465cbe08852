#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tilenook::atlas {

// Premultiplied ARGB pixels, top row first. Every failure throws.
class Picture {
 public:
  Picture(int width, int height);
  static Picture ReadPng(const std::string& path);
  // Draws the file at the pixel size that its root element states.
  static Picture RenderSvg(const std::string& path);

  void WritePng(const std::string& path) const;

  int Width() const { return cairo_image_surface_get_width(surface.get()); }
  int Height() const { return cairo_image_surface_get_height(surface.get()); }
  std::uint32_t* Row(int y) const;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace tilenook::atlas
