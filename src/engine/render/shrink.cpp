#include "engine/render/shrink.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tilenook {
namespace {

constexpr int kStripRows = 32;
constexpr float kSlack = 1e-3f;

// How much of the old span [from, to) falls in each old pixel.
std::vector<std::pair<int, float>> Overlaps(float from, float to, int size) {
  std::vector<std::pair<int, float>> overlaps;
  for (int i = static_cast<int>(from); i < size && static_cast<float>(i) < to - kSlack; ++i) {
    const float overlap = std::min(static_cast<float>(i + 1), to) - std::max(static_cast<float>(i), from);
    if (overlap > 0) overlaps.emplace_back(i, overlap);
  }
  return overlaps;
}

using Bytes = uint8_t __attribute__((vector_size(4)));
using Words = int32_t __attribute__((vector_size(16)));

template <typename Channels>
Channels ChannelsOf(Pixel pixel) {
  Bytes bytes;
  std::memcpy(&bytes, &pixel, sizeof bytes);
  return __builtin_convertvector(bytes, Channels);
}

// Each lane of a sum that is not negative, rounded to a byte as std::clamp(sum + 0.5f, 0.0f, 255.0f) would.
template <typename Channels>
Pixel PixelOf(Channels sum) {
  Channels value = sum + 0.5f;
  value = value > 255.0f ? 255.0f : value;
  const Bytes bytes = __builtin_convertvector(__builtin_convertvector(value, Words), Bytes);
  Pixel pixel;
  std::memcpy(&pixel, &bytes, sizeof pixel);
  return pixel;
}

}  // namespace

Shrinker::Shrinker(int width, int height, int newWidth, int newHeight, StripTaker take)
    : height(newHeight),
      rowsPerRow(static_cast<float>(height) / static_cast<float>(newHeight)),
      take(std::move(take)),
      sums(static_cast<size_t>(width)),
      strip(newWidth, std::min(kStripRows, newHeight)) {
  const float columnsPerColumn = static_cast<float>(width) / static_cast<float>(newWidth);
  std::vector<std::vector<std::pair<int, float>>> columns;
  for (int x = 0; x < newWidth; ++x) {
    const float from = static_cast<float>(x) * columnsPerColumn;
    columns.push_back(Overlaps(from, from + columnsPerColumn, width));
    sharesPerColumn = std::max(sharesPerColumn, static_cast<int>(columns.back().size()));
  }
  weights.resize(static_cast<size_t>(newWidth) * sharesPerColumn);
  for (int x = 0; x < newWidth; ++x) {
    // Near the right edge the neighbours start further left, so that all of them are in the picture.
    const int first = std::min(columns[x].front().first, width - sharesPerColumn);
    firstColumns.push_back(first);
    Channels* weight = &weights[static_cast<size_t>(x) * sharesPerColumn];
    for (const auto [column, overlap] : columns[x])
      weight[column - first] = Channels{} + overlap / columnsPerColumn;
  }
}

void Shrinker::Add(const Bitmap& rows) {
  for (int y = 0; y < rows.height; ++y) AddRow(&rows.pixels[static_cast<size_t>(y) * rows.width]);
}

// The old row may reach into two new ones.
void Shrinker::AddRow(const Pixel* row) {
  const float top = static_cast<float>(rowsIn++);
  while (rowsOut < height) {
    const float newTop = static_cast<float>(rowsOut) * rowsPerRow;
    const float newBottom = newTop + rowsPerRow;
    const float overlap = std::min(top + 1, newBottom) - std::max(top, newTop);
    if (overlap > 0) AddToSums(row, overlap / rowsPerRow);
    if (top + 1 < newBottom - kSlack) break;
    FinishRow();
  }
}

// The first old row of a new one sets the sums, which comes to the same as adding it to zeros and spares
// clearing them for each new row.
void Shrinker::AddToSums(const Pixel* row, float weight) {
  Channels* sum = sums.data();
  const Pixel* end = row + sums.size();
  if (!std::exchange(gathering, true)) {
    for (; row != end; ++row, ++sum) *sum = weight * ChannelsOf<Channels>(*row);
    return;
  }
  for (; row != end; ++row, ++sum) *sum += weight * ChannelsOf<Channels>(*row);
}

// A count known here lets the compiler unroll the loop over the shares.
template <int kShares>
void Shrinker::Narrow(Pixel* out) const {
  const int count = kShares > 0 ? kShares : sharesPerColumn;
  const int width = strip.width;
  const int* first = firstColumns.data();
  const Channels* sumsAt = sums.data();
  const Channels* weight = weights.data();
  // No weight nor sum is negative, so no product is a negative zero, and starting from the first product
  // comes to the same as adding it to zeros.
  for (int x = 0; x < width; ++x, weight += count) {
    const Channels* old = sumsAt + first[x];
    Channels sum = weight[0] * old[0];
    for (int i = 1; i < count; ++i) sum += weight[i] * old[i];
    out[x] = PixelOf(sum);
  }
}

void Shrinker::FinishRow() {
  if (!std::exchange(gathering, false)) std::ranges::fill(sums, Channels{});
  const int stripTop = rowsOut / kStripRows * kStripRows;
  Pixel* out = &strip.At(0, rowsOut - stripTop);
  // From half the size up, a new column takes two or three old ones.
  switch (sharesPerColumn) {
    case 2: Narrow<2>(out); break;
    case 3: Narrow<3>(out); break;
    default: Narrow<0>(out); break;
  }
  if (++rowsOut - stripTop < strip.height) return;
  take(stripTop, strip);
  // Every pixel of the next strip is written before it is handed on.
  if (const int rows = std::min(kStripRows, height - rowsOut); rows != strip.height)
    strip = Bitmap(strip.width, rows);
}

Bitmap Halved(const Bitmap& bitmap) {
  using Sums = uint16_t __attribute__((vector_size(8)));
  Bitmap half(std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2));
  // Only a side of one pixel takes the same pixel twice.
  const int across = bitmap.width > 1 ? 1 : 0;
  const int down = bitmap.height > 1 ? bitmap.width : 0;
  const auto sumsOf = [](const Pixel* pixel) {
    Bytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Sums);
  };
  for (int y = 0; y < half.height; ++y) {
    const Pixel* top = &bitmap.pixels[static_cast<size_t>(2 * y) * bitmap.width];
    Pixel* out = &half.At(0, y);
    for (int x = 0; x < half.width; ++x, top += 2) {
      const Sums sum = sumsOf(top) + sumsOf(top + across) + sumsOf(top + down) + sumsOf(top + down + across);
      const Bytes mean = __builtin_convertvector((sum + 2) / 4, Bytes);
      std::memcpy(out + x, &mean, sizeof mean);
    }
  }
  return half;
}

}  // namespace tilenook
