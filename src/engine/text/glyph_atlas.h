#pragma once

#include <span>

#include "engine/render/texture.h"
#include "engine/text/font.h"

// Pictures of glyphs, made when first drawn and packed into shared textures, so that text is plain quads.
namespace tilenook::GlyphAtlas {

// Holds until the atlas starts afresh, which changes the Generation.
struct Picture {
  Texture* texture = nullptr;  // Null for a blank.
  Rect uv;
  Rect ems;            // Around the pen.
  int rasterSize = 0;  // that it was made at, which differs from the one asked for in a stand-in
};

// The size to rasterise at for text that shows at this many pixels to the em. It is one of a few steps,
// a little larger than needed: that stays sharp between pixels, and a scale tween reuses its pictures.
int RasterSize(float pixelsPerEm);
// The steps from the raster size for the first to that for the second.
std::span<const int> RasterSizes(float fewestPixelsPerEm, float mostPixelsPerEm);

// Changes when the atlas starts afresh. That happens only at the first call of a frame to this or to Find, so
// a picture found or kept until then holds for the rest of the frame.
int Generation();

// For a change of scene, once the old one is no longer drawn: at the next frame, the shared pages start
// afresh if they have grown past a few, as most of what they hold is then the glyphs of texts gone by.
void NoteSceneChange();

// Where a picture lands changes how a few of its edge pixels round when it is drawn, so pictures made ahead
// are on pages of their own, and only a text that asks for those finds them: every other text's land where
// they would without them.
enum class Pages { Shared, Ahead };

// `growth` thickens the glyph by that many ems on every side, for an outline. A text that is `resizing`, as
// in a scale tween, may be shown the glyph's picture at another size for a few frames, while the atlas
// catches up.
const Picture& Find(const FontRef& font, int glyph, int rasterSize, float growth, bool resizing,
                    Pages pages = Pages::Shared);
// Makes the picture that Find would on the pages for ahead, unless they have it, without counting it in the
// frame's work: for text that is yet to show, made while nobody looks.
void MakeAhead(const FontRef& font, int glyph, int rasterSize, float growth);
// Rasterises the glyph, unless the shared pages have its picture, and keeps the shape until Find first asks
// for it at that size: the picture then lands where it would without this, and takes far less of that
// frame to make.
void RasteriseAhead(const FontRef& font, int glyph, int rasterSize);

}  // namespace tilenook::GlyphAtlas
