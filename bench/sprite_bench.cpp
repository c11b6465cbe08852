// A backdrop and 400 moving, tweened sprites at 1280x720, drawn by the engine and, frame about, sent
// straight to OpenGL. Fails when the engine needs more than 5 draw calls or 1.5 times as long.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr int kSpriteCount = 400;
constexpr int kMostDrawCalls = 5;
constexpr double kMostSlowdown = 1.5;
constexpr double kFrameSeconds = 1.0 / 60;

bool withinBudget = true;
std::vector<SpriteRenderer*> renderers;  // The backdrop first.

Bitmap Disc(int size) {
  Bitmap disc(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (glm::length(Vec2(x, y) / Vec2(size) - 0.5f) < 0.48f) disc.At(x, y) = {240, 90, 80, 255};
    }
  }
  return disc;
}

Node& Show(const SpriteRef& sprite) {
  renderers.push_back(&Node::Create("Sprite").Add<SpriteRenderer>());
  renderers.back()->sprite = sprite;
  return renderers.back()->GetNode();
}

void BuildScene() {
  Show(Sprite::FromTexture(Texture::FromPixels(Bitmap(2000, 1125, {250, 230, 200, 255}))));
  const SpriteRef chip = Sprite::FromTexture(Texture::FromPixels(Disc(100)));
  Random random(1);
  const auto anywhere = [&] { return Camera::Main().View().At({random.Value(), random.Value()}); };
  for (int i = 0; i < kSpriteCount; ++i) {
    Node& node = Show(chip);
    node.SetPosition(anywhere());
    TweenMove(node, anywhere(), random.Range(1.0f, 3.0f)).SetLoops(kEndless, Loop::Yoyo);
  }
}

// The least that shows the same quads from the same textures: one buffer, one plain shader, two calls.
class DirectDrawing {
 public:
  DirectDrawing() {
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

  void CopyQuadsFromScene() {
    const Rect view = Camera::Main().View();
    corners.clear();
    for (const SpriteRenderer* renderer : renderers) {
      for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
        corners.push_back(renderer->Bounds().At(uv) / view.max);
        corners.emplace_back(uv.x, 1 - uv.y);
      }
    }
  }

  void Draw() const {
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDisable(GL_BLEND);
    renderers.front()->sprite->texture->Bind();
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnable(GL_BLEND);
    renderers.back()->sprite->texture->Bind();
    glDrawArrays(GL_TRIANGLES, 6, 6 * kSpriteCount);
  }

 private:
  void Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }

  GLuint program = glCreateProgram();
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::vector<Vec2> corners;  // Position, then texture coordinates.
};

double SecondsToFinish(const Action& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WholeFrame(benchmark::State& state) {
  RenderStats stats = Renderer::Draw();
  DirectDrawing direct;
  direct.CopyQuadsFromScene();
  SecondsToFinish([&] { direct.Draw(); });  // Compiles the shaders.

  double engineSeconds = 0;
  double directSeconds = 0;
  while (state.KeepRunning()) {
    const double seconds =
        SecondsToFinish([&] { FrameLoop::Tick(kFrameSeconds, [&] { stats = Renderer::Draw(); }); });
    state.SetIterationTime(seconds);
    engineSeconds += seconds;
    direct.CopyQuadsFromScene();
    directSeconds += SecondsToFinish([&] { direct.Draw(); });
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["direct_ms"] = {directSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineSeconds / directSeconds;
  withinBudget = stats.drawCalls <= kMostDrawCalls && engineSeconds <= directSeconds * kMostSlowdown;
}
BENCHMARK(WholeFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void CollectAndBatch(benchmark::State& state) {
  while (state.KeepRunning()) Renderer::Prepare();
}
BENCHMARK(CollectAndBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tilenook::BuildScene();
  benchmark::RunSpecifiedBenchmarks();
  return tilenook::withinBudget ? 0 : 1;
}
