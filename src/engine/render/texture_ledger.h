#pragma once

#include "engine/render/texture_memory.h"

// What a texture tells texture memory of its life, and asks of it. For Texture alone.
namespace tilenook::TextureLedger {

// It now holds graphics memory, as the drawing under way shows it.
void NoteDecoded(Texture& texture);
// Where its PNG's bytes come from, or null when it keeps them itself.
const TextureMemory::PngSource* SourceOf(const Texture& texture);
// It is gone. The graphics memory `glName` (0 for none) is given back with the next drawing.
void Forget(Texture& texture, unsigned glName);

}  // namespace tilenook::TextureLedger
