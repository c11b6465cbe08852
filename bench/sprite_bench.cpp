// A backdrop and 400 moving, tweened sprites at 1280x720, drawn by the engine and sent straight to OpenGL.

#include "bare_frame.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "measure.h"

using namespace tilenook;

namespace {

SpriteRenderer& Show(const TextureRef& texture) {
  auto& renderer = Node::Create("Sprite").Add<SpriteRenderer>();
  renderer.sprite = Sprite::FromTexture(texture);
  return renderer;
}

}  // namespace

int main() {
  BareFrame bare;
  Show(bare.backdrop);
  Random random(1);
  const auto anywhere = [&] { return Camera::Main().View().At({random.Value(), random.Value()}); };
  std::vector<SpriteRenderer*> discs;
  for (int i = 0; i < BareFrame::kDiscs; ++i) {
    Node& node = discs.emplace_back(&Show(bare.disc))->GetNode();
    node.SetPosition(anywhere());
    // Going to and fro between two points of the view keeps a disc in sight for the whole run, and
    // the differing durations keep the discs out of step.
    TweenMove(node, anywhere(), random.Range(1.0f, 3.0f)).SetLoops(kEndless, Loop::Yoyo);
  }

  RenderStats stats;
  bare.Compare("400 sprites", 300, 1.5, [&] {
    FrameLoop::Tick(1.0 / 60, [&] { stats = Renderer::Draw(); });
    // Hands the engine's present positions to the bare frame that Compare draws next, so that both
    // draw the discs in the same places. It writes over existing entries, of which there must be
    // as many as sprites.
    std::ranges::transform(discs, bare.discs.begin(), &SpriteRenderer::Bounds);
  });
  Report::AtMost("400 sprites: draw calls", stats.drawCalls, 5);
  return Report::ExitStatus();
}
