// Draws textured and coloured quads with GLES2 on the current GL context, batching runs of quads that share
// a texture and a blend mode into one draw call. Colours are premultiplied by alpha, as the textures are.
// Scissor rectangles clip in design points. This header is the whole of what the engine outside the
// backend sees of GL.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Image.h"

namespace engine {

class Texture2D;

/// A corner of a quad: position in design points, texture coordinates, premultiplied colour.
struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// Corners in the order bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

enum class BlendMode {
  Premultiplied,  // source over destination, for premultiplied colours
  Opaque,         // the source replaces the destination
  Additive,       // the source adds to the destination
};

class Renderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    /// Pictures sent to GL during the frame.
    int textureUploads = 0;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Builds the shaders on the current GL context; false, with a log line, when GL refuses.
  bool init();
  /// Starts a frame: the design space `design` maps onto a frame of `framePixels`, cleared to `clear`.
  void beginFrame(Size framePixels, Size design, Color4F clear);
  /// Queues one quad; a null texture draws the plain colour.
  void drawQuad(const Texture2D* texture, const Quad& quad, BlendMode blend = BlendMode::Premultiplied);
  /// Limits drawing to `world` (design points), within the limit already in force, until the pop.
  void pushScissor(const Rect& world);
  void popScissor();
  /// Sends what is queued and ends the frame.
  void endFrame();
  /// The frame as drawn so far, top row first.
  Image readPixels() const;

  /// After the GL context was lost and a new one made current: forgets the objects of the old context and
  /// builds the shaders again. Textures upload themselves again when they are next drawn.
  bool rebuildAfterContextLoss();
  /// The figures of the last finished frame.
  const Stats& lastFrameStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
