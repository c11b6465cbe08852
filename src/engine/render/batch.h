#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace tilenook {

// Which shader draws a command, and what its parameters hold.
enum class Shading {
  Plain,
  Effects,     // [0] the shimmer band's distance as a plane (x, y, constant); [1] greyness, shimmer
  Silhouette,  // [0] the premultiplied colour
  Pattern,     // [0], [1] corner and size of the pattern and of the pieces; [2] copies per unit
  MaskShape,
  Blur,  // [0] the radius; takes no triangles
};

enum class Stencil { Off, Clear, Write, Narrow, Inside, Outside };

// Everything that triangles must share to go in one draw call.
struct Material {
  Shading shading = Shading::Plain;
  Texture* texture = nullptr;
  Texture* secondTexture = nullptr;
  std::array<std::array<float, 4>, 3> parameters{};
  std::optional<Rect> clip;
  Stencil stencil = Stencil::Off;
  int stencilValue = 0;
  bool fullResolution = false;  // Never brings in reduced copies, however small the picture is shown.

  // The parameters compare as bits, which is much quicker, and a row at a time, which the compiler does in
  // place rather than by a call. Bits that differ only in the sign of a zero at most cost a draw call more.
  // Plain shading, which most commands have, reads none of them.
  bool operator==(const Material& other) const {
    const auto sameRow = [&](size_t row) {
      return std::memcmp(&parameters[row], &other.parameters[row], sizeof(parameters[row])) == 0;
    };
    return texture == other.texture && shading == other.shading && secondTexture == other.secondTexture &&
           stencil == other.stencil && stencilValue == other.stencilValue &&
           fullResolution == other.fullResolution && clip.has_value() == other.clip.has_value() &&
           (!clip || *clip == *other.clip) &&
           (shading == Shading::Plain || (sameRow(0) && sameRow(1) && sameRow(2)));
  }
};

// A list in a frame's batch. Growing it writes nothing in the room that it makes, which the painter fills
// next, and it keeps that room from frame to frame: a busy frame grows each list a thousand times, and
// clearing the room each time would cost more than filling it.
template <typename T>
class BatchList {
 public:
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T* data() { return room.data(); }
  const T* data() const { return room.data(); }
  T* begin() { return data(); }
  T* end() { return data() + count; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + count; }
  T& operator[](size_t index) { return room[index]; }
  const T& operator[](size_t index) const { return room[index]; }
  bool operator==(const BatchList& other) const { return std::ranges::equal(*this, other); }

  void clear() { count = 0; }
  // Room for `more` at the end, to be written from the first, which it gives.
  T* Grow(size_t more) {
    if (count + more > room.size()) room.resize(std::max(count + more, 2 * room.size()));
    count += more;
    return data() + count - more;
  }
  // Drops what lies from `size` on.
  void Shrink(size_t size) { count = std::min(size, count); }

 private:
  std::vector<T> room;  // As long as the list has ever been.
  size_t count = 0;
};

// One frame as world-space triangles and the draw calls for them. Internal to the renderer.
struct Batch {
  // Kept small, as a busy frame writes thousands of them.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;  // Premultiplied, so that zero alpha adds light.
  };

  struct Command {
    Material material;  // Shading::Pattern indexes `patternVertices`, every other shading `vertices`.
    int firstIndex = 0;
    int indexCount = 0;
    bool seeThrough = false;  // Whether any vertex is less than opaque.
    bool shownSmall = false;  // Whether any picture is shown at under half its resolution.
  };

  // The command that new triangles join: the last one when its material is the current one.
  Command& CurrentCommand() {
    if (commands.empty() || commands.back().material != material) {
      commands.push_back({material, static_cast<int>(indices.size())});
    }
    return commands.back();
  }

  Rect view;
  float pixelsPerUnit = 1;
  Color background;
  Material material;
  BatchList<Vertex> vertices;
  // The indices of a pattern's commands count in these instead: few vertices, each with its place in the
  // pieces' sprite beside it, so that the common vertex needs no second set of coordinates.
  BatchList<Vertex> patternVertices;
  std::vector<Vec2> pieceUvs;
  BatchList<uint32_t> indices;
  std::vector<Command> commands;
};

}  // namespace tilenook
