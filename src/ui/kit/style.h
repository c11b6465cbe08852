#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace tilenook {

// The colour of a button: green goes on, red leaves or refuses, blue offers something else, grey is off.
enum class Tone { Green, Red, Blue, Yellow, Purple, Grey, Cream };

namespace Palette {
inline constexpr Color kInk = Color::Hex(0x6b3a2e);
inline constexpr Color kSoftInk = Color::Hex(0xa9703f);
inline constexpr Color kPlum = Color::Hex(0x4a2545);
inline constexpr Color kNight = Color::Hex(0x2b1233);
inline constexpr Color kCoral = Color::Hex(0xc9484a);
inline constexpr Color kGold = Color::Hex(0xffe880);
inline constexpr Color kGain = Color::Hex(0xa5e86c);
inline constexpr Color kLoss = Color::Hex(0xff8a80);
}  // namespace Palette

// How a label looks. Every label shrinks to fit its place, so no language is ever clipped, but only as far as
// this share of its size, and never below the smallest body text.
inline constexpr float kSmallestFit = 0.4f;
struct TextStyle {
  float size = 44;
  Color color = Palette::kInk;
  Color outline = Color::Clear();
  float alignment = 0.5f;  // 0 left, 1 right
  bool wrap = false;

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline, alignment, wrap}; }
  constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline, alignment, wrap}; }
  constexpr TextStyle Outlined(Color newOutline) const { return {size, color, newOutline, alignment, wrap}; }
  constexpr TextStyle Left() const { return {size, color, outline, 0, wrap}; }
  constexpr TextStyle Right() const { return {size, color, outline, 1, wrap}; }
  constexpr TextStyle Wrapped() const { return {size, color, outline, alignment, true}; }
};

namespace Style {
// On cream.
inline constexpr TextStyle kHeading{.size = 56};
inline constexpr TextStyle kBody{.size = 44, .wrap = true};
inline constexpr TextStyle kCaption{.size = 38, .color = Palette::kSoftInk};
inline constexpr TextStyle kNumber{.size = 64};
// On a plum pill.
inline constexpr TextStyle kOnDark{.size = 42, .color = Color::White()};
// Over pictures, rooms and the board.
inline constexpr TextStyle kOutlined{.size = 48, .color = Color::White(), .outline = Palette::kPlum};
inline constexpr TextStyle kTitle{.size = 62, .color = Color::White(), .outline = Color::Hex(0xb23a44)};
}  // namespace Style

// The smallest size that any text shrinks to. A text that is smaller from the start was drawn so on purpose.
inline constexpr float kSmallestReadable = Style::kBody.size * kSmallestFit;

}  // namespace tilenook
