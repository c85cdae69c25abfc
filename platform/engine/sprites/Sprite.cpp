/*
 * Shows a rectangle of a texture as one coloured quad. The factories that take a file, texture or
 * frame name end in createWithSpriteFrame, and init copies the frame's values through
 * setDisplayFrame, so the sprite keeps no link to the frame itself. Drawing runs from draw to
 * makeQuad, which places and colours the corners, and to cornerTexCoords, which finds their place
 * in the sheet. Rectangles, offsets and sizes are in points until the texture coordinates are
 * worked out.
 */
#include "platform/engine/sprites/Sprite.h"

#include <utility>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/SpriteFrameCache.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view file) {
  return createWithTexture(TextureCache::getInstance().addImage(file));
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture2D> texture) {
  if (!texture) return nullptr;
  // The size is read in its own statement because arguments have no fixed order of evaluation, and
  // the move could empty the pointer first.
  const Size size = texture->getContentSize();
  return createWithTexture(std::move(texture), Rect({0, 0}, size));
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture2D> texture, const Rect& rect) {
  return createWithSpriteFrame(SpriteFrame::create(std::move(texture), rect));
}

Ref<Sprite> Sprite::createWithSpriteFrame(const Ref<SpriteFrame>& frame) {
  if (!frame) return nullptr;
  return engine::create<Sprite>(frame);
}

Ref<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return Node::init();
}

bool Sprite::init(const Ref<SpriteFrame>& frame) {
  if (!frame || !init()) return false;
  setDisplayFrame(frame.get());
  return true;
}

void Sprite::setTexture(Ref<Texture2D> texture) { texture_ = std::move(texture); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmed) {
  rect_ = rect;
  rotated_ = rotated;
  // A plain rectangle sits centred, so any offset from an earlier frame is cleared.
  offset_ = {};
  setContentSize(untrimmed);
}

void Sprite::setDisplayFrame(const SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->texture();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  // Set last, since setTextureRect has just zeroed the offset.
  offset_ = frame->getOffset();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  // The turn and the untrimmed size take no part in the comparison.
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
         frame->getOffset() == offset_;
}

Ref<SpriteFrame> Sprite::displayFrame() const {
  if (!texture_) return nullptr;
  return SpriteFrame::create(texture_, rect_, rotated_, offset_, getContentSize());
}

bool Sprite::showsPicture(std::string_view name) const {
  // A cached frame of that name decides the answer alone; the texture cache is asked only when
  // there is none.
  if (const Ref<SpriteFrame> frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
    return isFrameDisplayed(frame.get());
  }
  return texture_ && TextureCache::getInstance().textureForKey(name) == texture_ &&
         rect_ == Rect({0, 0}, texture_->getContentSize());
}

Quad Sprite::makeQuad() const {
  const Size size = getContentSize();
  const Vec2 offset{flipX_ ? -offset_.x : offset_.x, flipY_ ? -offset_.y : offset_.y};
  // Centres the trimmed rectangle in the content size, then shifts it. Content 100 wide, rectangle
  // 60 and offset 5 give x0 = 20 + 5 = 25 and x1 = 85; flipped on x, the offset is -5 and the span
  // 15 to 75, the mirror image.
  const float x0 = (size.width - rect_.size.width) / 2 + offset.x;
  const float y0 = (size.height - rect_.size.height) / 2 + offset.y;
  const float x1 = x0 + rect_.size.width;
  const float y1 = y0 + rect_.size.height;
  const uint8_t alpha = getOpacity();
  const Color3B c = getColor();
  // The product is computed as int, so it cannot overflow a byte: channel 200 at alpha 128 gives
  // 25600 / 255 = 100.
  const auto premultiply = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
  const auto corner = [&](float x, float y, Vec2 uv) {
    return Vertex{x, y, uv.x, uv.y, premultiply(c.r), premultiply(c.g), premultiply(c.b), alpha};
  };
  const std::array<Vec2, 4> uv = cornerTexCoords();
  return {corner(x0, y0, uv[0]), corner(x1, y0, uv[1]), corner(x0, y1, uv[2]), corner(x1, y1, uv[3])};
}

std::array<Vec2, 4> Sprite::cornerTexCoords() const {
  // The bitmap's first row is v = 0, so the picture's top has the smaller v.
  const float scale = Director::getInstance().getContentScaleFactor();
  const float tw = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1;
  const float th = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1;
  // rect_ keeps the upright size, so a turned 30 by 50 picture covers 50 across and 30 down in the
  // sheet.
  const float across = rotated_ ? rect_.size.height : rect_.size.width;
  const float down = rotated_ ? rect_.size.width : rect_.size.height;
  float left = rect_.origin.x * scale / tw, right = (rect_.origin.x + across) * scale / tw;
  float top = rect_.origin.y * scale / th, bottom = (rect_.origin.y + down) * scale / th;
  if (rotated_) {
    // The sheet holds the picture turned a quarter clockwise: its left edge runs along the region's top.
    if (flipX_) std::swap(top, bottom);
    // The turn exchanges the axes: flipping the picture on y swaps the region's left and right.
    if (flipY_) std::swap(left, right);
    return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
  }
  if (flipX_) std::swap(left, right);
  if (flipY_) std::swap(top, bottom);
  return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // A sprite that would leave nothing visible costs no draw call.
  if (!texture_ || getOpacity() == 0 || rect_.isEmpty()) return;
  Quad quad = makeQuad();
  for (Vertex& v : quad) {
    const Vec2 world = nodeToWorld.apply(Vec2{v.x, v.y});
    v.x = world.x, v.y = world.y;
  }
  renderer.drawQuad(texture_.get(), quad, blend_);
}

}  // namespace engine
