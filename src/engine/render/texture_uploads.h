#pragma once

#include "engine/render/bitmap.h"

// What a texture sends to the graphics card, into the texture bound to the active unit.
namespace tilenook::TextureUploads {

// One channel, which every channel of a sample repeats: premultiplied white. Its rows hold nothing defined
// until cleared.
void SetRoomForCoverage(int width, int height);
// Clears the rows from `from` up to at least `to`, and returns where the cleared rows now end. The rows after
// are left untouched, so that a software renderer takes no memory for them.
int ClearCoverageRows(int width, int height, int from, int to);
// Replaces the region whose top left is (x, y).
void Upload(int x, int y, const Bitmap& bitmap);
// Into a level whose height may end before the bitmap does.
void UploadToLevel(int level, int y, const Bitmap& bitmap, int levelHeight);
// The alpha of each pixel, for a texture that holds coverage.
void UploadCoverage(int x, int y, const Bitmap& bitmap);

}  // namespace tilenook::TextureUploads
