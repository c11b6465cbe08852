/*
 * Holds the shader sources and builds one program per shading, kept for the rest of the run. Each
 * program joins a vertex stage, for the scene or for the whole screen, to a fragment stage, and
 * both read the same three parameter vectors, whose meaning depends on the shading. UseShader
 * picks the program and sets its uniforms; textures and vertex arrays are left to the caller.
 */
#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

#include <map>
#include <stdexcept>
#include <string>

namespace tilenook {
namespace {

// Pictures are stored top row first, hence `1.0 - y`.
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inUv2;
layout(location = 3) in vec4 inColor;
uniform vec4 view;
out vec2 uv;
out vec2 uv2;
out vec4 color;
out float band;
void main() {
  gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
  uv = vec2(inUv.x, 1.0 - inUv.y);
  uv2 = inUv2;
  color = inColor;
  band = dot(parameters[0].xyz, vec3(position, 1.0));
})";

// One triangle that covers the target.
constexpr const char* kScreenVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps a picture at full resolution until it is shown at half its size.
constexpr const char* kFragmentHeader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
vec4 Sample() { return texture(picture, uv, -0.5); }
)";

constexpr const char* kPlain = R"(
in vec4 color;
void main() { result = Sample() * color; })";

// The light is strongest where band is 0 and gone at 1 either side; at 0.5 it is half the strength
// in parameters[1].y. It mixes towards the pixel's alpha, not 1, because colours are
// premultiplied: a pixel of alpha 0.5 gets no brighter than 0.5, and clear ones stay clear.
constexpr const char* kEffects = R"(
in vec4 color;
in float band;
void main() {
  result = Sample() * color;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), parameters[1].x);
  float light = min((1.0 - smoothstep(0.0, 1.0, abs(band))) * parameters[1].y, 1.0);
  result.rgb = mix(result.rgb, vec3(result.a), light);
})";

constexpr const char* kSilhouette = R"(
in vec4 color;
void main() { result = parameters[0] * (Sample().a * color.a); })";

// A uv2.x below -0.5 marks vertices that take the repeated picture; the others take a piece from
// the second. Regions are a corner and a size. With a repeat of 2, a coordinate of 0.75 becomes
// 1.5 and wraps to 0.5. The level is fixed at 0 because the jump in fract would otherwise choose a
// tiny mipmap along each seam.
constexpr const char* kPattern = R"(
uniform sampler2D secondPicture;
in vec2 uv2;
in vec4 color;
vec4 Within(sampler2D atlas, vec4 region, vec2 fraction) {
  vec2 point = region.xy + region.zw * fraction;
  return textureLod(atlas, vec2(point.x, 1.0 - point.y), 0.0);
}
void main() {
  vec2 repeated = fract(vec2(uv.x, 1.0 - uv.y) * parameters[2].x);
  result = color * (uv2.x < -0.5 ? Within(picture, parameters[0], repeated)
                                 : Within(secondPicture, parameters[1], uv2));
})";

// Discarded pixels leave the stencil alone, so only the picture's solid part becomes the mask.
constexpr const char* kMaskShape = R"(
void main() {
  if (Sample().a < 0.5) discard;
  result = vec4(0.0);
})";

// The weights add up to 1, as 0.204 + 2 * (0.18 + 0.124 + 0.066 + 0.028), so blurring neither
// brightens nor darkens.
constexpr const char* kBlur = R"(
vec4 Pair(float steps) {
  return texture(picture, uv + parameters[0].xy * steps) + texture(picture, uv - parameters[0].xy * steps);
}
void main() {
  result = texture(picture, uv) * 0.204 + Pair(1.0) * 0.18 + Pair(2.0) * 0.124 + Pair(3.0) * 0.066 +
           Pair(4.0) * 0.028;
})";

const char* FragmentSource(Shading shading) {
  switch (shading) {
    case Shading::Plain: return kPlain;
    case Shading::Effects: return kEffects;
    case Shading::Silhouette: return kSilhouette;
    case Shading::Pattern: return kPattern;
    case Shading::MaskShape: return kMaskShape;
    case Shading::Blur: return kBlur;
  }
  return kPlain;
}

void AttachStage(GLuint program, GLenum stage, const std::string& body) {
  // The version has to be the very first line, which is why the sources above leave it out.
  const std::string source = "#version 300 es\nprecision highp float;\nuniform vec4 parameters[3];\n" + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

struct Program {
  explicit Program(Shading shading) {
    AttachStage(name, GL_VERTEX_SHADER, shading == Shading::Blur ? kScreenVertex : kSceneVertex);
    AttachStage(name, GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + FragmentSource(shading));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile errors are not checked separately, as a stage that failed to compile makes the link
    // fail too.
    if (linked == GL_FALSE) {
      std::array<char, 512> message{};
      glGetProgramInfoLog(name, message.size(), nullptr, message.data());
      throw std::runtime_error(std::string("OpenGL ES refuses a shader: ") + message.data());
    }
    view = glGetUniformLocation(name, "view");
    parameters = glGetUniformLocation(name, "parameters");
    glUseProgram(name);
    // Set once, since a program remembers its uniforms. The first picture needs nothing, as
    // samplers start at unit 0, and shaders without this one ignore the call.
    glUniform1i(glGetUniformLocation(name, "secondPicture"), 1);
  }

  GLuint name = glCreateProgram();
  GLint view = -1;
  GLint parameters = -1;
};

const Program& ProgramOf(Shading shading) {
  static std::map<Shading, Program> programs;
  // Builds the program only when the map lacks it. If the constructor throws, nothing is stored
  // and the next call tries again.
  return programs.try_emplace(shading, shading).first->second;
}

}  // namespace

void UseShader(const Material& material, const Rect& view) {
  const Program& program = ProgramOf(material.shading);
  glUseProgram(program.name);
  // Maps the view's edges to -1 and 1: with centre 3 and width 10, a world x of 8 becomes (8 - 3)
  // * 2 / 10 = 1. The view must not be empty.
  glUniform4f(program.view, view.Center().x, view.Center().y, 2 / view.Width(), 2 / view.Height());
  glUniform4fv(program.parameters, 3, material.parameters[0].data());
}

void CompileShaders() {
  // A new shading belongs in this list too, or it compiles in the middle of a frame.
  for (const Shading shading : {Shading::Plain, Shading::Effects, Shading::Silhouette, Shading::Pattern,
                                Shading::MaskShape, Shading::Blur}) {
    ProgramOf(shading);
  }
}

}  // namespace tilenook
