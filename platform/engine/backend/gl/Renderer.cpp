/*
 * Collects quads in a vertex list and sends them to GL in batches, and keeps the context
 * generation that textures compare themselves with. A frame runs from beginFrame through drawQuad
 * and the scissor calls to endFrame. Whatever would change the look of quads already queued, such
 * as another texture, blend mode or scissor, first goes through flush, the one place that issues
 * draw calls. The shared state lives in Impl, and its GL names hold only for the context on which
 * build made them.
 */
#include "platform/engine/backend/gl/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/engine/backend/gl/GLContext.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/platform/Log.h"

namespace engine {
namespace gl {
namespace {

// Keeps its value when a context stops, so a number is not handed out again: start, stop, start
// gives 1 and then 2, and a texture marked 1 cannot take its old name for a current one.
unsigned generation = 0;
bool live = false;

}  // namespace

unsigned contextGeneration() { return live ? generation : 0; }

unsigned startContextGeneration() {
  live = true;
  return ++generation;
}

void stopContext() { live = false; }

}  // namespace gl

namespace {

// Quads per draw call at most: their indices must fit 16 bits.
constexpr std::size_t kMaxQuads = 65536 / 4;
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kTexCoordSlot = 1;
constexpr GLuint kColorSlot = 2;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// Texture and vertex colour are both premultiplied, so their plain product is premultiplied too.
// With the white texture the product is the vertex colour itself.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  // Zero-filled, so that the log line gets a terminated string even if GL writes nothing. A longer
  // message is cut to fit.
  char message[512] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  log("GL shader does not compile: {}", message);
  glDeleteShader(shader);
  return 0;
}

GLuint linkProgram() {
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return 0;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute locations take effect at linking, so these calls must stay ahead of glLinkProgram.
  // Flush relies on the same slot numbers.
  glBindAttribLocation(program, kPositionSlot, "a_position");
  glBindAttribLocation(program, kTexCoordSlot, "a_texCoord");
  glBindAttribLocation(program, kColorSlot, "a_color");
  glLinkProgram(program);
  // A shader attached to a program is only marked here and goes when the program goes, so this is
  // right whether or not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  log("GL program does not link");
  glDeleteProgram(program);
  return 0;
}

/// Two triangles a quad, for as many quads as one draw call takes; the same for every frame.
GLuint makeIndexBuffer() {
  std::vector<GLushort> indices;
  indices.reserve(kMaxQuads * 6);
  for (std::size_t q = 0; q < kMaxQuads; ++q) {
    // The cast loses nothing: the last quad is 16383, its base is 65532 and its last corner 65535,
    // the largest 16-bit index.
    const auto base = static_cast<GLushort>(q * 4);
    // The triangles share the diagonal from bottom right to top left. Quad 1 gets 4, 5, 6 and 6,
    // 5, 7.
    for (const GLushort corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(base + corner));
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  return buffer;
}

/// A vertex attribute's place in the bound buffer, which GL takes where a pointer stands.
const void* bufferOffset(std::size_t offset) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset, not an address.
  return reinterpret_cast<const void*>(offset);
}

}  // namespace

struct Renderer::Impl {
  GLuint program = 0;
  GLint viewUniform = -1;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  // One white pixel that stands in for a null texture, so that plain colours use the same shader
  // and can be batched.
  Ref<Texture2D> white;
  std::vector<Vertex> vertices;
  // Not owned. A texture passed to drawQuad must stay alive until the flush that draws it, at the
  // latest in endFrame.
  const Texture2D* texture = nullptr;
  BlendMode blend = BlendMode::Premultiplied;
  // Each entry is already cut to the one below it, so the top alone is the limit in force.
  std::vector<Rect> scissors;
  Size frame;
  Size design;
  Stats current;
  Stats last;
  unsigned long uploadsBefore = 0;

  bool build();
  void flush();
  void applyBlend(BlendMode mode) const;
  void applyScissor() const;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() {
  // Without a live context the names mean nothing, so they are deleted only while there is a
  // generation.
  if (impl_->program && gl::contextGeneration() != 0) {
    glDeleteProgram(impl_->program);
    glDeleteBuffers(1, &impl_->vertexBuffer);
    glDeleteBuffers(1, &impl_->indexBuffer);
  }
  // Must come before stopContext: the texture deletes its GL name only while its generation is the
  // current one. Textures destroyed after that leave GL alone.
  impl_->white.reset();
  gl::stopContext();
}

bool Renderer::init() {
  // Raised before anything is built, which makes every texture of an earlier generation create a
  // new name at its next bind.
  gl::startContextGeneration();
  return impl_->build();
}

bool Renderer::rebuildAfterContextLoss() {
  // The old context took its objects with it: forget them, do not delete them.
  impl_->program = 0;
  impl_->vertexBuffer = impl_->indexBuffer = 0;
  // Quads queued for the lost context are dropped. The white texture is kept, since it holds its
  // bitmap and uploads itself again.
  impl_->vertices.clear();
  return init();
}

bool Renderer::Impl::build() {
  program = linkProgram();
  if (!program) return false;
  viewUniform = glGetUniformLocation(program, "u_view");
  glUseProgram(program);
  // Sets a uniform of the program in use, hence after glUseProgram. Unit 0 matches the GL_TEXTURE0
  // that flush selects.
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  indexBuffer = makeIndexBuffer();
  glGenBuffers(1, &vertexBuffer);
  if (!white) white = Texture2D::create(Image(1, 1, {255, 255, 255, 255}));
  return glGetError() == GL_NO_ERROR;
}

void Renderer::beginFrame(Size framePixels, Size design, Color4F clear) {
  impl_->frame = framePixels;
  impl_->design = design;
  impl_->current = {};
  impl_->uploadsBefore = Texture2D::uploadCount();
  impl_->scissors.clear();
  impl_->vertices.clear();
  glViewport(0, 0, static_cast<GLsizei>(framePixels.width), static_cast<GLsizei>(framePixels.height));
  // Ahead of glClear, which a scissor left on would confine to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(impl_->program);
  // Maps design points to GL's range of -1 to 1, with the origin at the bottom left. For a design
  // width of 640, x = 0 gives -1, 320 gives 0 and 640 gives 1. Neither side of the design size may
  // be zero.
  glUniform4f(impl_->viewUniform, 2 / design.width, 2 / design.height, -1, -1);
  glEnable(GL_BLEND);
  impl_->applyBlend(impl_->blend);
}

void Renderer::drawQuad(const Texture2D* texture, const Quad& quad, BlendMode blend) {
  if (!texture) texture = impl_->white.get();
  // The queued quads must go out under their old texture and blend mode before either is replaced.
  // A full list, 65536 vertices, also forces a flush, as the index buffer reaches no further. On
  // the first quad of a frame the flush finds nothing to send.
  if (texture != impl_->texture || blend != impl_->blend || impl_->vertices.size() >= kMaxQuads * 4) {
    impl_->flush();
    impl_->texture = texture;
    impl_->blend = blend;
  }
  impl_->vertices.insert(impl_->vertices.end(), quad.begin(), quad.end());
}

void Renderer::pushScissor(const Rect& world) {
  // Quads queued so far belong under the previous limit, so they are drawn before it changes;
  // popScissor does the same.
  impl_->flush();
  Rect limit = world;
  if (!impl_->scissors.empty()) limit = limit.intersection(impl_->scissors.back());
  impl_->scissors.push_back(limit);
  impl_->applyScissor();
}

void Renderer::popScissor() {
  impl_->flush();
  // A pop too many is ignored and leaves drawing unlimited.
  if (!impl_->scissors.empty()) impl_->scissors.pop_back();
  impl_->applyScissor();
}

void Renderer::endFrame() {
  // Has to precede the figures, because textures upload from within flush and the last batch is
  // counted there.
  impl_->flush();
  impl_->texture = nullptr;
  impl_->current.textureUploads = static_cast<int>(Texture2D::uploadCount() - impl_->uploadsBefore);
  impl_->last = impl_->current;
}

const Renderer::Stats& Renderer::lastFrameStats() const { return impl_->last; }

// Reads what GL has been sent, so quads still queued are not in the picture until a flush. GL
// returns the bottom row first, hence the flip.
Image Renderer::readPixels() const {
  const int width = static_cast<int>(impl_->frame.width);
  const int height = static_cast<int>(impl_->frame.height);
  Image image(width, height);
  if (image.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  image.flipVertically();
  return image;
}

void Renderer::Impl::flush() {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(kPositionSlot);
  glEnableVertexAttribArray(kTexCoordSlot);
  glEnableVertexAttribArray(kColorSlot);
  glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        bufferOffset(offsetof(Vertex, x)));
  glVertexAttribPointer(kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        bufferOffset(offsetof(Vertex, u)));
  // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        bufferOffset(offsetof(Vertex, r)));
  // The unit is chosen before bindName, which may itself bind the texture in order to upload it.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture->bindName());
  applyBlend(blend);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const auto quads = static_cast<int>(vertices.size() / 4);
  // With an index buffer bound, the null pointer means offset 0. Eight vertices make 2 quads and
  // 12 indices.
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
  current.drawCalls += 1;
  current.quads += quads;
  vertices.clear();
}

// The source factor is GL_ONE throughout because colours already carry their alpha. White at half
// opacity is 0.5, and over a destination of 0.4 the premultiplied mode gives 0.5 + 0.4 * 0.5 =
// 0.7.
void Renderer::Impl::applyBlend(BlendMode mode) const {
  switch (mode) {
    case BlendMode::Premultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Opaque:
      glBlendFunc(GL_ONE, GL_ZERO);
      break;
    case BlendMode::Additive:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
  }
}

void Renderer::Impl::applyScissor() const {
  if (scissors.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Design points to frame pixels, rounded outwards to whole pixels.
  const Rect& r = scissors.back();
  // With a frame 960 wide and a design 640 wide the factor is 1.5: a rectangle from x = 1 to 3
  // covers 1.5 to 4.5 and becomes pixels 1 to 5, a width of 4.
  const float sx = frame.width / design.width;
  const float sy = frame.height / design.height;
  const auto left = static_cast<GLint>(std::floor(r.minX() * sx));
  const auto bottom = static_cast<GLint>(std::floor(r.minY() * sy));
  const auto right = static_cast<GLint>(std::ceil(r.maxX() * sx));
  const auto top = static_cast<GLint>(std::ceil(r.maxY() * sy));
  glEnable(GL_SCISSOR_TEST);
  // GL rejects a negative size, so rectangles that do not overlap are clamped to an empty box,
  // which draws nothing.
  glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

}  // namespace engine
