/*
 * Stores a frame's values in init, which refuses a null texture; the whole-texture create reads
 * the size first, because the next statement moves the texture away.
 */
#include "platform/engine/sprites/SpriteFrame.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture2D> texture) {
  if (!texture) return nullptr;
  const Size size = texture->getContentSize();
  return create(std::move(texture), Rect({0, 0}, size));
}

bool SpriteFrame::init(Ref<Texture2D> texture, const Rect& rect, bool rotated, Vec2 offset, Size original) {
  if (!texture) return false;
  texture_ = std::move(texture);
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  original_ = original;
  return true;
}

}  // namespace engine
