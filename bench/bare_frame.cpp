/*
 * Times engine frames against a minimal OpenGL frame and reports how many times as long they take.
 * The constructor makes the two textures, the positions of the discs and the shader program;
 * Compare then alternates the two kinds of frame and adds up a Cost for each. The corners are
 * worked out anew for each bare frame from the public `discs` and the main camera, so a caller may
 * move the discs between frames.
 */
#include "bare_frame.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "measure.h"

namespace tilenook {
namespace {

Bitmap Disc(int size) {
  Bitmap disc(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (glm::length(Vec2(x, y) / Vec2(size) - 0.5f) < 0.48f) disc.At(x, y) = {240, 90, 80, 255};
    }
  }
  return disc;
}

struct Cost {
  void Add(const Action& draw) {
    const double start = ProcessSeconds();
    wall += MillisecondsOf(
        [&] {
          draw();
          // Without this the clock would stop while commands were still queued, and their cost
          // would fall on the next frame.
          glFinish();
        },
        WallClockSeconds);
    processor += (ProcessSeconds() - start) * 1000;
  }

  double wall = 0;
  double processor = 0;
};

}  // namespace

BareFrame::BareFrame()
    : backdrop(Texture::FromPixels(Bitmap(2000, 1125, {250, 230, 200, 255}))),
      disc(Texture::FromPixels(Disc(100))) {
  Random random(2);
  for (int i = 0; i < kDiscs; ++i)
    discs.push_back(Rect::Around(Camera::Main().View().At({random.Value(), random.Value()}), {1, 1}));

  Window::EnsureContext();
  program = glCreateProgram();
  Attach(GL_VERTEX_SHADER, R"(#version 300 es
    layout(location = 0) in vec4 corner;
    out vec2 uv;
    void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })");
  Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
    precision highp float;
    uniform sampler2D picture;
    in vec2 uv;
    out vec4 result;
    void main() { result = texture(picture, uv); })");
  glLinkProgram(program);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
}

void BareFrame::Compare(std::string_view what, int frames, double limit, const Action& engineFrame) const {
  Cost engine;
  Cost bare;
  for (int frame = -BareFrame::kFramesToWarmUp; frame < frames; ++frame) {
    // Drops what the warm-up has cost. With 300 frames the loop runs 303 times, and the totals
    // hold 300.
    if (frame == 0) engine = bare = {};
    engine.Add(engineFrame);
    // Built after the engine's frame, which may have moved the discs, and outside the timed part,
    // so that only sending and drawing count.
    const std::vector<Vec2> corners = Corners();
    bare.Add([&] { Draw(corners); });
  }
  Report::AtMost(fmt::format("{}: a whole frame, in bare frames", what), engine.wall / bare.wall, limit);
  Report::Detail("the same by processor time", engine.processor / bare.processor);
  Report::Detail(fmt::format("ms a frame, against {:.2f} bare", bare.wall / frames), engine.wall / frames);
}

void BareFrame::Attach(unsigned stage, const char* source) const {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

// For each corner its position, then its texture coordinates.
std::vector<Vec2> BareFrame::Corners() const {
  const Rect view = Camera::Main().View();
  std::vector<Vec2> corners;
  const auto add = [&](const Rect& quad) {
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
      // Maps the view to -1..1: its right edge is half its size from the centre, which doubled and
      // divided by the size gives 1.
      corners.push_back((quad.At(uv) - view.Center()) * 2.0f / view.Size());
      corners.emplace_back(uv.x, 1 - uv.y);
    }
  };
  // The backdrop must come first, since Draw takes corners 0 to 5 for it and the 2400 after them
  // for the discs.
  add(view);
  for (const Rect& quad : discs) add(quad);
  return corners;
}

void BareFrame::Draw(const std::vector<Vec2>& corners) const {
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  // One corner is two Vec2, read as a single vec4, packed without gaps.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDisable(GL_STENCIL_TEST);
  // The backdrop is opaque and needs no blending; the discs do, around their edges. The blend
  // function is not set here, so the one in force applies.
  glDisable(GL_BLEND);
  backdrop->Bind();
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glEnable(GL_BLEND);
  disc->Bind();
  // The count is fixed, so `discs` must not hold fewer than kDiscs.
  glDrawArrays(GL_TRIANGLES, 6, 6 * kDiscs);
}

}  // namespace tilenook
