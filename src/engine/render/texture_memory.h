#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

// Which pictures take up graphics memory. One that came from a PNG can give it back while it is out of
// sight, and is decoded again when it is next drawn. When too many are decoded, those shown longest ago do
// so.
namespace tilenook::TextureMemory {

// Like Texture::FromPng, but the bytes stay on disk.
TextureRef FromPngFile(const std::string& path);

// Like Texture::FromPng, for a PNG that `read` gives again each time that it is decoded, or nothing when it
// can no longer; only the start of `bytes` is kept.
using PngSource = std::function<std::optional<std::string>()>;
TextureRef FromPngSource(std::string bytes, PngSource read);

// At the next drawing, gives back the memory of all that is neither drawn nor listed, and decodes what is
// listed, so that showing it later holds up no frame. The list stays decoded until the next call.
void KeepOnly(const std::vector<TextureRef>& textures);

// Decodes these a few strips a frame, so that they can be shown later with no frame held up, and keeps them
// with those listed to KeepOnly until its next call. One drawn before its strips are done is finished then.
void DecodeSoon(const std::vector<TextureRef>& textures);

// For the frame loop: spends a frame's share of work on what was asked for soon. It needs no graphics
// context, as the renderer uploads what is done.
void AdvanceDecoding();

// Gives back at once the memory of every picture from a PNG, for a moment when little is shown. What is
// drawn next is decoded again. Needs the graphics context once anything has been drawn.
void GiveBackAll();

// For the renderer, before Texture::FreeAbandoned, which carries the above out: this one is about to be
// drawn.
void Spare(Texture* texture);

// How many textures from PNGs hold graphics memory.
int DecodedCount();

}  // namespace tilenook::TextureMemory
