/*
 * Plays a batch in command order. Play uploads all the geometry once, then gives each command its
 * clip and stencil before it either blurs the picture so far or draws its own range of the shared
 * index buffer. The order matters, because a blur reads what earlier commands drew and a masked
 * command tests what earlier ones wrote to the stencil. The blend function is set once, at
 * construction, while blending itself is switched for each draw.
 */
#include "engine/render/gl/batch_player.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gl/shaders.h"
#include "engine/render/texture_memory.h"

namespace tilenook {
namespace {

// Matches the blur shader, which samples at one to four steps on each side, so radius / 4 puts the
// farthest sample right at the radius. Change the two together.
constexpr float kBlurSamplesPerSide = 4;

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Records the buffer now bound to GL_ARRAY_BUFFER in the current vertex array, so both must be
// bound first. Integer types are normalised: a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

// Reads the common vertex from the bound buffer.
void DescribeVertex() {
  DescribeAttribute(0, 2, GL_FLOAT, sizeof(Batch::Vertex), offsetof(Batch::Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, sizeof(Batch::Vertex), offsetof(Batch::Vertex, uv));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Batch::Vertex), offsetof(Batch::Vertex, color));
}

template <typename List>
void Fill(GLenum target, unsigned buffer, const List& list) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), GL_STREAM_DRAW);
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void ApplyClip(const std::optional<Rect>& clip, const Rect& view, const RenderTarget& target) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toPixel = [&](Vec2 world) {
    // With a view from -5 to 5 and a target 200 pixels wide, a world x of 0 gives 0.5, then pixel
    // 100. Clamping keeps a clip that reaches past the view on the target.
    const Vec2 fraction = glm::clamp((world - view.min) / view.Size(), 0.0f, 1.0f);
    return glm::ivec2(glm::round(fraction * Vec2(target.Width(), target.Height())));
  };
  const glm::ivec2 corner = toPixel(clip->min);
  // A clip with its corners crossed becomes empty and hides everything; glScissor would refuse a
  // negative size and keep the old rectangle.
  const glm::ivec2 size = glm::max(toPixel(clip->max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

// Nested masks count upwards. Write with 1 marks the first shape, Narrow with 1 raises the part
// shared with the next shape to 2, and Inside with 2 then draws only where both overlap.
void ApplyStencil(Stencil stencil, int value) {
  const auto use = [&](GLenum test, GLenum onPass) {
    glStencilFunc(test, value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, onPass);
  };
  SetEnabled(GL_STENCIL_TEST, stencil != Stencil::Off);
  switch (stencil) {
    case Stencil::Off: break;
    case Stencil::Clear: glClear(GL_STENCIL_BUFFER_BIT); break;
    case Stencil::Write: use(GL_ALWAYS, GL_REPLACE); break;
    case Stencil::Narrow: use(GL_EQUAL, GL_INCR); break;
    case Stencil::Inside: use(GL_EQUAL, GL_KEEP); break;
    case Stencil::Outside: use(GL_NOTEQUAL, GL_KEEP); break;
  }
}

void BlurPass(const RenderTarget& from, const RenderTarget& to, Vec2 step) {
  Material material;
  material.shading = Shading::Blur;
  material.parameters[0] = {step.x, step.y};
  to.Bind();
  from.BindAsTexture();
  // The screen triangle has no view uniform, so this rectangle has no effect; it only has to have
  // a size, as UseShader divides by it.
  UseShader(material, {{0, 0}, {1, 1}});
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

BatchPlayer::BatchPlayer() {
  glGenBuffers(1, &indexBuffer);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &patternVertexBuffer);
  glGenBuffers(1, &pieceUvBuffer);

  // Only the pattern's shader reads second coordinates, so only its vertex array has them.
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  // The index buffer's binding belongs to the vertex array, so each of the two arrays has to bind
  // the shared one for itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeVertex();

  glGenVertexArrays(1, &patternArray);
  glBindVertexArray(patternArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, patternVertexBuffer);
  DescribeVertex();
  glBindBuffer(GL_ARRAY_BUFFER, pieceUvBuffer);
  DescribeAttribute(2, 2, GL_FLOAT, sizeof(Vec2), 0);
  // Colours are expected with their alpha already multiplied in.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

RenderStats BatchPlayer::Play(const Batch& batch, const RenderTarget& target) {
  for (const Batch::Command& command : batch.commands) {
    TextureMemory::Spare(command.material.texture);
    TextureMemory::Spare(command.material.secondTexture);
  }
  target.Bind();
  Texture::FreeAbandoned();
  Upload(batch);
  glClearColor(batch.background.r, batch.background.g, batch.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  RenderStats stats;
  for (const Batch::Command& command : batch.commands) {
    ApplyClip(command.material.clip, batch.view, target);
    ApplyStencil(command.material.stencil, command.material.stencilValue);
    if (command.material.shading == Shading::Blur) {
      Blur(command.material.parameters[0][0], target);
      stats.drawCalls += 2;
    } else if (command.indexCount > 0) {
      DrawTriangles(command, batch.view);
      stats.drawCalls += 1;
      stats.triangles += command.indexCount / 3;
    }
  }
  // glClear obeys the scissor, so a clip left on would keep the next frame's background from
  // filling the target.
  glDisable(GL_SCISSOR_TEST);
  return stats;
}

void BatchPlayer::Upload(const Batch& batch) const {
  // Binding an index buffer alters whichever vertex array is current, so one that already holds
  // this buffer goes first.
  glBindVertexArray(vertexArray);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, batch.indices);
  Fill(GL_ARRAY_BUFFER, vertexBuffer, batch.vertices);
  if (batch.patternVertices.empty()) return;  // No command reads them.
  Fill(GL_ARRAY_BUFFER, patternVertexBuffer, batch.patternVertices);
  Fill(GL_ARRAY_BUFFER, pieceUvBuffer, batch.pieceUvs);
}

void BatchPlayer::DrawTriangles(const Batch::Command& command, const Rect& view) {
  const Material& material = command.material;
  if (material.secondTexture) {
    glActiveTexture(GL_TEXTURE1);
    material.secondTexture->Bind();
    // Back to unit 0, where the first picture is bound and where later texture binds are expected
    // to land.
    glActiveTexture(GL_TEXTURE0);
  }
  // White leaves the vertex colour as it is, so shapes without a picture can share the same
  // shaders.
  Texture& texture = material.texture ? *material.texture : *white;
  texture.Bind(command.shownSmall);
  UseShader(material, view);
  glBindVertexArray(material.shading == Shading::Pattern ? patternArray : vertexArray);
  // Only plain, opaque draws go without blending. A mask shape relies on it: its output of zero,
  // blended, leaves the colours behind it untouched.
  SetEnabled(GL_BLEND, command.seeThrough || material.shading != Shading::Plain || !texture.IsOpaque());
  glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                 BufferOffset(command.firstIndex * sizeof(uint32_t)));
}

// At a quarter of the size, where it is cheap and a few samples reach far.
void BatchPlayer::Blur(float radius, const RenderTarget& target) {
  // Rounding up keeps small targets from reaching zero: 1081 rows become 541, then 271.
  half.Resize((target.Width() + 1) / 2, (target.Height() + 1) / 2);
  quarter.Resize((half.Width() + 1) / 2, (half.Height() + 1) / 2);
  blurredAcross.Resize(quarter.Width(), quarter.Height());
  // Halving twice lets the smooth filter take in every pixel; one jump to a quarter would skip
  // some.
  half.CopyFrom(target);
  quarter.CopyFrom(half);

  const float step = radius / kBlurSamplesPerSide;
  // The radius is a fraction of the height, so the step across is divided by the aspect to span as
  // many pixels. At 1600 by 800, a step of 0.004 is 3.2 pixels both ways.
  const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  BlurPass(quarter, blurredAcross, {step / aspect, 0});
  BlurPass(blurredAcross, quarter, {0, step});

  target.CopyFrom(quarter);
  // The copy leaves another framebuffer bound for reading, and the passes left a quarter-sized
  // viewport; later commands need both put back.
  target.Bind();
}

}  // namespace tilenook
