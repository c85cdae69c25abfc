// A node that shows a picture, or a rectangle of one, at its content size; placed by its anchor, the
// centre by default. It tints the picture by its colour and opacity and can flip it on either axis.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/sprites/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
 public:
  /// No picture: draws nothing until given one.
  static Ref<Sprite> create() { return engine::create<Sprite>(); }
  /// From a picture file, through the texture cache; null when it cannot be loaded.
  static Ref<Sprite> create(std::string_view file);
  static Ref<Sprite> createWithTexture(Ref<Texture2D> texture);
  static Ref<Sprite> createWithTexture(Ref<Texture2D> texture, const Rect& rect);
  static Ref<Sprite> createWithSpriteFrame(const Ref<SpriteFrame>& frame);
  /// From a frame of the sprite-frame cache; null when no frame has that name.
  static Ref<Sprite> createWithSpriteFrameName(std::string_view name);
  bool init() override;
  virtual bool init(const Ref<SpriteFrame>& frame);

  void setTexture(Ref<Texture2D> texture);
  Texture2D* getTexture() const { return texture_.get(); }
  /// Shows `rect` of the texture (points); the content size becomes `untrimmed`.
  void setTextureRect(const Rect& rect, bool rotated, Size untrimmed);
  void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }
  /// Shows the frame: its texture, rectangle, turn, offset and untrimmed size.
  void setDisplayFrame(const SpriteFrame* frame);
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  /// The frame that the sprite shows now.
  Ref<SpriteFrame> displayFrame() const;
  /// Whether the sprite shows the picture `name`: the sheet frame of that name when one is loaded, else
  /// the whole of the picture file of that name (already in the texture cache).
  bool showsPicture(std::string_view name) const;

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 protected:
  /// The quad in node space with texture coordinates and colour, as drawn.
  Quad makeQuad() const;

 private:
  /// Texture coordinates of the corners, in the quad's order.
  std::array<Vec2, 4> cornerTexCoords() const;

  Ref<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_ = BlendMode::Premultiplied;
};

}  // namespace engine
