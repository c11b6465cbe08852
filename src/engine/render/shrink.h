#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace tilenook {

// Makes a picture smaller as its strips of rows arrive, top first, each new pixel the mean of the area that
// it covers. The old rows are summed into the new row that they fall in, which is narrowed once it is whole.
// Hands on the smaller picture in strips too.
class Shrinker {
 public:
  Shrinker(int width, int height, int newWidth, int newHeight, StripTaker take);

  void Add(const Bitmap& strip);

 private:
  // A pixel's four channels side by side, so that one instruction works on all of them: each lane takes the
  // same steps as a single float would, so the sums come out the same to the bit.
  using Channels = float __attribute__((vector_size(16)));

  void AddRow(const Pixel* row);
  void AddToSums(const Pixel* row, float weight);
  void FinishRow();
  template <int kShares>
  void Narrow(Pixel* out) const;

  int height;
  float rowsPerRow;
  // What the old columns give to each new one: as many neighbours for each, from the first, and the weight of
  // each in every lane. Those that take fewer have shares of weight zero, which leave the sum as it was, so
  // that the loop over them has a fixed length.
  int sharesPerColumn = 0;
  std::vector<int> firstColumns;
  std::vector<Channels> weights;
  StripTaker take;
  int rowsIn = 0;
  int rowsOut = 0;
  std::vector<Channels> sums;  // Of the old rows in the new row being gathered, at the old width.
  bool gathering = false;      // whether an old row has added to the sums since the last new row
  Bitmap strip;
};

// Half the width and height, each pixel the mean of four; never below one pixel.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace tilenook
