#include "cover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tilenook::atlas {
namespace {

// In pixels of the picture. Decoded at a lower detail and filtered, a picture spreads its edge by about 1.5
// of its own pixels, which the game allows for down to half the detail.
constexpr int kMargin = 3;
// The same for a covering picture, which may also be shown small enough for its smallest reduced copy, a
// quarter of the size.
constexpr int kCoveringMargin = 4 * kMargin;
// The cover is made of square cells, about this many across the picture.
constexpr int kCellsAcross = 40;
constexpr int kSmallestCell = 8;
constexpr int kLargestCell = 16;
// A cover that leaves out less than this share is not worth its boxes.
constexpr double kLeastSaving = 0.05;

using Marked = std::function<bool(int x, int y)>;

// Counts the marked pixels of any rectangle.
class AreaCounts {
 public:
  AreaCounts(int width, int height, const Marked& marked)
      : width(width), height(height), sums(static_cast<std::size_t>(width + 1) * (height + 1)) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        At(x + 1, y + 1) = At(x, y + 1) + At(x + 1, y) - At(x, y) + (marked(x, y) ? 1 : 0);
    }
  }

  // Of [left, right) by [top, bottom), clamped to the picture.
  long Count(int left, int top, int right, int bottom) const {
    left = std::clamp(left, 0, width);
    right = std::clamp(right, left, width);
    top = std::clamp(top, 0, height);
    bottom = std::clamp(bottom, top, height);
    return At(right, bottom) - At(left, bottom) - At(right, top) + At(left, top);
  }

  // Whether [left, right) by [top, bottom) lies in the picture and is marked throughout.
  bool IsFull(int left, int top, int right, int bottom) const {
    return left >= 0 && top >= 0 && right <= width && bottom <= height &&
           Count(left, top, right, bottom) == long{right - left} * (bottom - top);
  }

 private:
  long& At(int x, int y) { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; }
  long At(int x, int y) const { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; }

  int width;
  int height;
  std::vector<long> sums;  // Of the rectangles from the top left corner.
};

std::uint32_t AlphaAt(const Picture& picture, int x, int y) { return picture.Row(y)[x] >> 24; }

// Where the covering picture stays opaque however far it is squashed: a row of the screen then shows rows of
// the picture between itself and the edge.
AreaCounts StaysOpaque(const Picture& picture, double squash) {
  const int width = picture.Width();
  const int height = picture.Height();
  const double centre = height / 2.0;
  AreaCounts opaque(width, height, [&](int x, int y) { return AlphaAt(picture, x, y) == 255; });
  return {width, height, [&](int x, int y) {
            const double outward = y + 0.5 < centre ? y - centre : y + 1 - centre;
            const double reach = centre + outward / squash;
            const int first = y + 0.5 < centre ? static_cast<int>(std::floor(reach)) : y;
            const int last = y + 0.5 < centre ? y : static_cast<int>(std::ceil(reach)) - 1;
            return opaque.IsFull(x, first, x + 1, last + 1);
          }};
}

// Runs of drawn cells in each row; a run that repeats the one above lengthens its box.
std::vector<Box> Boxes(const Picture& picture, int cell, const std::function<bool(Box)>& drawn) {
  const int width = picture.Width();
  const int height = picture.Height();
  std::vector<Box> boxes;
  std::vector<std::size_t> open;  // Boxes that reach the row above.
  for (int top = 0; top < height; top += cell) {
    const int bottom = std::min(top + cell, height);
    std::vector<std::size_t> reaching;
    for (int left = 0; left < width;) {
      const auto isDrawn = [&](int x) { return drawn({x, top, std::min(cell, width - x), bottom - top}); };
      if (!isDrawn(left)) {
        left += cell;
        continue;
      }
      int right = left;
      while (right < width && isDrawn(right)) right += cell;
      right = std::min(right, width);
      const auto above = std::ranges::find_if(
          open, [&](std::size_t box) { return boxes[box].x == left && boxes[box].width == right - left; });
      if (above != open.end()) {
        boxes[*above].height = bottom - boxes[*above].y;
        reaching.push_back(*above);
      } else {
        reaching.push_back(boxes.size());
        boxes.push_back({left, top, right - left, bottom - top});
      }
      left = right;
    }
    open = std::move(reaching);
  }
  return boxes;
}

long AreaOf(const std::vector<Box>& boxes) {
  long area = 0;
  for (const Box& box : boxes) area += long{box.width} * box.height;
  return area;
}

// Whether the covering picture hides the whole box, however it is filtered.
bool IsHidden(const Box& box, const Covering& covering, const AreaCounts& staysOpaque) {
  const auto x = [&](int at) { return covering.left + at * covering.scaleX; };
  const auto y = [&](int at) { return covering.top + at * covering.scaleY; };
  return staysOpaque.IsFull(static_cast<int>(std::floor(x(box.x))) - kCoveringMargin,
                            static_cast<int>(std::floor(y(box.y))) - kCoveringMargin,
                            static_cast<int>(std::ceil(x(box.x + box.width))) + kCoveringMargin,
                            static_cast<int>(std::ceil(y(box.y + box.height))) + kCoveringMargin);
}

}  // namespace

Cover FindCover(const Picture& picture, const Covering* covering) {
  const int cell =
      std::clamp(std::max(picture.Width(), picture.Height()) / kCellsAcross, kSmallestCell, kLargestCell);
  const AreaCounts visible(picture.Width(), picture.Height(),
                           [&](int x, int y) { return AlphaAt(picture, x, y) != 0; });
  const auto isVisible = [&](Box box) {
    return visible.Count(box.x - kMargin, box.y - kMargin, box.x + box.width + kMargin,
                         box.y + box.height + kMargin) > 0;
  };
  const long whole = long{picture.Width()} * picture.Height();
  const auto worthIt = [&](std::vector<Box> boxes) {
    return static_cast<double>(AreaOf(boxes)) <= (1 - kLeastSaving) * static_cast<double>(whole)
               ? boxes
               : std::vector<Box>();
  };

  Cover cover{.visible = worthIt(Boxes(picture, cell, isVisible))};
  if (!covering) return cover;
  const AreaCounts staysOpaque = StaysOpaque(covering->picture, covering->squash);
  bool hidesAny = false;
  cover.uncovered = Boxes(picture, cell, [&](Box box) {
    if (!isVisible(box)) return false;
    const bool hidden = IsHidden(box, *covering, staysOpaque);
    hidesAny |= hidden;
    return !hidden;
  });
  if (!hidesAny) cover.uncovered.clear();
  cover.uncovered = worthIt(cover.uncovered);
  return cover;
}

}  // namespace tilenook::atlas
