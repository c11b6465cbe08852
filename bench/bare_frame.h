#pragma once

#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/render/texture.h"

namespace tilenook {

// The floor that whole frames are held against: a backdrop and 400 discs sent straight to OpenGL, with one
// buffer, one plain shader and two calls. It draws into what the engine drew into last.
class BareFrame {
 public:
  static constexpr int kDiscs = 400;
  static constexpr int kFramesToWarmUp = 3;  // Shaders are compiled and textures sent.

  BareFrame();

  // Runs and finishes a frame of the engine and this one by turns, so that a busy machine slows both alike.
  // Reports how many times as long the engine took. Its first kFramesToWarmUp frames count for nothing.
  void Compare(std::string_view what, int frames, double limit, const Action& engineFrame) const;

  TextureRef backdrop;
  TextureRef disc;
  std::vector<Rect> discs;  // In world units; scattered over the view at first.

 private:
  void Attach(unsigned stage, const char* source) const;
  std::vector<Vec2> Corners() const;
  void Draw(const std::vector<Vec2>& corners) const;

  unsigned program = 0;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
};

}  // namespace tilenook
