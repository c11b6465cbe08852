#include "engine/render/shrink.h"

#include <algorithm>
#include <array>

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

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

}  // namespace

Shrinker::Shrinker(int width, int height, int newWidth, int newHeight, StripTaker take)
    : height(newHeight),
      rowsPerRow(static_cast<float>(height) / static_cast<float>(newHeight)),
      take(std::move(take)),
      sums(static_cast<size_t>(width) * 4),
      strip(newWidth, std::min(kStripRows, newHeight)) {
  const float columnsPerColumn = static_cast<float>(width) / static_cast<float>(newWidth);
  std::vector<std::vector<std::pair<int, float>>> columns;
  for (int x = 0; x < newWidth; ++x) {
    const float from = static_cast<float>(x) * columnsPerColumn;
    columns.push_back(Overlaps(from, from + columnsPerColumn, width));
    sharesPerColumn = std::max(sharesPerColumn, static_cast<int>(columns.back().size()));
  }
  shares.reserve(static_cast<size_t>(newWidth) * sharesPerColumn);
  for (const auto& overlaps : columns) {
    for (const auto [column, overlap] : overlaps) shares.push_back({column * 4, overlap / columnsPerColumn});
    shares.resize(shares.size() + sharesPerColumn - overlaps.size(), {0, 0.0f});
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
  const auto* channels = reinterpret_cast<const uint8_t*>(row);
  if (!std::exchange(gathering, true)) {
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = weight * static_cast<float>(channels[i]);
    return;
  }
  for (size_t i = 0; i < sums.size(); ++i) sums[i] += weight * static_cast<float>(channels[i]);
}

// A count known here lets the compiler unroll the loop over the shares.
template <int kShares>
void Shrinker::Narrow(Pixel* out) const {
  const int count = kShares > 0 ? kShares : sharesPerColumn;
  const int width = strip.width;
  const float* sumsAt = sums.data();
  const Share* share = shares.data();
  for (int x = 0; x < width; ++x) {
    float sum[4] = {};
    for (int i = 0; i < count; ++i, ++share) {
      const float* old = sumsAt + share->from;
      for (int channel = 0; channel < 4; ++channel) sum[channel] += share->weight * old[channel];
    }
    out[x] = {ToByte(sum[0]), ToByte(sum[1]), ToByte(sum[2]), ToByte(sum[3])};
  }
}

void Shrinker::FinishRow() {
  if (!std::exchange(gathering, false)) std::ranges::fill(sums, 0.0f);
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
  Bitmap half(std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2));
  for (int y = 0; y < half.height; ++y) {
    const int top = std::min(2 * y, bitmap.height - 1);
    const int bottom = std::min(2 * y + 1, bitmap.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, bitmap.width - 1);
      const int right = std::min(2 * x + 1, bitmap.width - 1);
      const std::array corners = {bitmap.At(left, top), bitmap.At(right, top), bitmap.At(left, bottom),
                                  bitmap.At(right, bottom)};
      const auto mean = [&](uint8_t Pixel::* channel) {
        int sum = 2;
        for (const Pixel& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace tilenook
