#pragma once

#include <vector>

#include "engine/render/bitmap.h"

// A picture's reduced copies, at a half and at a quarter of its size, which the graphics card samples where
// the picture is shown small.
namespace tilenook::ReducedCopies {

// The smallest is a quarter of the size: smaller ones would mix neighbours in an atlas.
constexpr int kLastLevel = 2;

bool Fit(int width, int height);
// For the texture bound to the active unit, which holds a picture of this size. Room for reduced copies that
// turn out to be wanted later costs a move of the whole picture. Returns whether there is room for them.
bool SetRoomAside(int width, int height, bool withCopies);
// Makes them on the processor from what the graphics card holds of the texture `name`, bound to the active
// unit: the software renderer would first compile a program to make them.
void Build(unsigned name, int width, int height, bool hasRoom);
// Adds a strip of the picture, whose top row is `top`, to `levels`, the picture and its copies in main
// memory, as Build would make them.
void AddStrip(std::vector<Bitmap>& levels, int top, Bitmap strip);

}  // namespace tilenook::ReducedCopies
