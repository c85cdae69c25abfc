// A rectangle of a texture that a sprite shows: where it lies in the texture (in points), whether the
// sheet stored it turned by 90 degrees, and how it sits in the untrimmed picture.
#pragma once

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"

namespace engine {

class SpriteFrame : public Object {
 public:
  /// The whole texture.
  static Ref<SpriteFrame> create(Ref<Texture2D> texture);
  static Ref<SpriteFrame> create(Ref<Texture2D> texture, const Rect& rect) {
    return engine::create<SpriteFrame>(std::move(texture), rect, false, Vec2{}, rect.size);
  }
  /// `offset` moves the trimmed rectangle from the centre of the untrimmed size `original`.
  static Ref<SpriteFrame> create(Ref<Texture2D> texture, const Rect& rect, bool rotated, Vec2 offset,
                                 Size original) {
    return engine::create<SpriteFrame>(std::move(texture), rect, rotated, offset, original);
  }
  bool init(Ref<Texture2D> texture, const Rect& rect, bool rotated, Vec2 offset, Size original);

  Texture2D* getTexture() const { return texture_.get(); }
  const Ref<Texture2D>& texture() const { return texture_; }
  /// The rectangle in the texture, in points, as the picture stands (before any turn of the sheet).
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 getOffset() const { return offset_; }
  Size getOriginalSize() const { return original_; }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size original_;
};

}  // namespace engine
