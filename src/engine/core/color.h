/*
 * Holds a four-channel float colour with channelwise arithmetic, and an interface through which a
 * colour is read and written. Nothing here clamps, so sums, differences and scaled colours may
 * leave 0..1. Alpha access is built on GetColor and SetColor, so an implementer supplies just
 * those two.
 */
#pragma once

#include <cstdint>

namespace tilenook {

// Straight (not premultiplied) colour, each channel 0..1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Dividing by 255 makes 0 and 255 exactly 0 and 1, and 51 about 0.2. Values above 255 are not
  // masked here, as Hex does before it calls.
  static constexpr Color Bytes(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
    const auto unit = [](uint32_t byte) { return static_cast<float>(byte) / 255; };
    return {unit(r), unit(g), unit(b), unit(a)};
  }
  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is scaled too, so halving opaque white gives a half transparent grey. Follow with
  // WithAlpha to keep the opacity.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

// A component whose colour tweens and clips can change: sprites, graphics, canvas groups.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

  float Alpha() const { return GetColor().a; }
  // Writes the whole colour back, so red, green and blue survive and whatever SetColor does for a
  // change also happens here.
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace tilenook
