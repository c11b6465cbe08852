#pragma once

#include <cstdint>

// Frame time. It moves only when the frame loop advances it, so a fixed step gives a repeatable game.
namespace tilenook::Time {

// A longer frame counts as this long, so that a stall does not make everything jump.
inline constexpr float kMaxDelta = 1.0f / 3.0f;

float Delta();          // this frame's seconds, multiplied by the time scale
float UnscaledDelta();  // this frame's seconds, capped at kMaxDelta
double Now();           // the sum of Delta
double UnscaledNow();   // the sum of UnscaledDelta
double SinceStartup();  // real seconds, with stalls and pauses counted in full
int64_t FrameCount();

float Scale();
void SetScale(float scale);

// Starts the next frame, the given real time after the last.
void Advance(double seconds);

// Counts time during which no frames ran, such as a pause of the application.
void Skip(double seconds);

}  // namespace tilenook::Time
