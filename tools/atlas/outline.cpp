/*
 * Turns the solid pixels of a picture into a few coarse polygons. The columns are first split into
 * pieces, and each piece is then walked from top to bottom in bands, whose outermost solid pixels
 * give the points of a left and a right edge. The two edges are joined into one polygon when a
 * band without solid pixels follows.
 */
#include "outline.h"

#include <algorithm>

namespace tilenook::atlas {
namespace {

constexpr std::uint32_t kSolidAlpha = 128;
constexpr int kBands = 12;
// Pieces closer than the picture's width divided by this count as one.
constexpr int kGapDivisor = 16;

// The columns from `left` up to, but without, `right`.
struct Span {
  int left = 0;
  int right = 0;
  bool IsEmpty() const { return left >= right; }
};

bool IsSolid(std::uint32_t pixel) { return (pixel >> 24) >= kSolidAlpha; }

std::vector<Span> FindPieces(const Picture& picture) {
  const int width = picture.Width();
  std::vector<char> solidColumns(width);
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < width; ++x) solidColumns[x] = solidColumns[x] || IsSolid(row[x]);
  }
  std::vector<Span> pieces;
  for (int x = 0; x < width; ++x) {
    if (!solidColumns[x]) continue;
    // The difference is the number of empty columns between. In a picture 160 wide, 10 of them
    // still join two pieces and 11 part them.
    if (pieces.empty() || x - pieces.back().right > width / kGapDivisor) pieces.push_back({x, x});
    pieces.back().right = x + 1;
  }
  return pieces;
}

Span SolidSpan(const Picture& picture, Span piece, int top, int bottom) {
  // Starts inside out, so that the first solid pixel sets both ends and a band without any stays
  // empty.
  Span span{piece.right, piece.left};
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = piece.left; x < piece.right; ++x) {
      if (IsSolid(row[x])) span = {std::min(span.left, x), std::max(span.right, x + 1)};
    }
  }
  return span;
}

// Follows the left and right edges down through horizontal bands; an empty band ends a polygon.
void TracePiece(const Picture& picture, Span piece, std::vector<Polygon>& polygons) {
  const int height = picture.Height();
  // Rounded up, so that the bands reach the bottom: 100 rows give bands of 9.
  const int bandHeight = (height + kBands - 1) / kBands;
  Polygon left;
  Polygon right;
  // Runs one band past the bottom. It has no rows and so counts as empty, which closes a polygon
  // that is still open.
  for (int top = 0; top < height + bandHeight; top += bandHeight) {
    const int bottom = std::min(top + bandHeight, height);
    const Span span = SolidSpan(picture, piece, top, bottom);
    if (span.IsEmpty()) {
      // Down the left edge and back up the right one, so that the points go round in order.
      left.insert(left.end(), right.rbegin(), right.rend());
      if (!left.empty()) polygons.push_back(left);
      left.clear();
      right.clear();
      continue;
    }
    if (left.empty()) {
      left.push_back({span.left, top});
      right.push_back({span.right, top});
    } else {
      // Two bands share the point at their border, which takes the wider of both: 10 above and 6
      // below give 6.
      left.back().x = std::min(left.back().x, span.left);
      right.back().x = std::max(right.back().x, span.right);
    }
    left.push_back({span.left, bottom});
    right.push_back({span.right, bottom});
  }
}

}  // namespace

std::vector<Polygon> TraceOutline(const Picture& picture) {
  std::vector<Polygon> polygons;
  for (const Span piece : FindPieces(picture)) TracePiece(picture, piece, polygons);
  return polygons;
}

}  // namespace tilenook::atlas
