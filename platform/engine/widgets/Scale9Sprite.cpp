/*
 * Draws a sprite frame as up to nine quads. Both factories that look up a picture return null when
 * it is not found, and otherwise end in init, which stores the frame before setting the insets
 * because those are limited to the frame's rectangle. Each draw recomputes the piece edges from
 * the current content size and insets, so changing either needs no further step.
 */
#include "platform/engine/widgets/Scale9Sprite.h"

#include <algorithm>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/sprites/SpriteFrameCache.h"
#include "platform/engine/widgets/TextureArea.h"

namespace engine {

Ref<Scale9Sprite> Scale9Sprite::create(std::string_view file, Rect capInsets) {
  Ref<Texture2D> texture = TextureCache::getInstance().addImage(file);
  if (!texture) return nullptr;
  return createWithSpriteFrame(SpriteFrame::create(std::move(texture)), capInsets);
}

Ref<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(std::string_view name, Rect capInsets) {
  Ref<SpriteFrame> frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  if (!frame) {
    log("nine-slice picture without a frame: {}", name);
    return nullptr;
  }
  return createWithSpriteFrame(std::move(frame), capInsets);
}

bool Scale9Sprite::init(Ref<SpriteFrame> frame, Rect capInsets) {
  if (!frame || !Node::init()) return false;
  frame_ = std::move(frame);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(frame_->getOriginalSize());
  setCapInsets(capInsets);
  return true;
}

void Scale9Sprite::setCapInsets(Rect capInsets) {
  const Size size = frame_->getRect().size;
  // Empty insets on a picture 30 wide become the span 10 to 20. The intersection below keeps the
  // insets inside the picture, so no cap comes out negative.
  if (capInsets.isEmpty()) capInsets = Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
  capInsets_ = capInsets.intersection(Rect({0, 0}, size));
}

Scale9Sprite::Cuts Scale9Sprite::cut(float length, float firstCap, float lastCap, float target) {
  // Caps that do not fit shrink in proportion.
  const float caps = firstCap + lastCap;
  // Caps of 20 and 20 on a target of 30 shrink by 0.75 to 15 each, giving node edges 0, 15, 15,
  // 30. The picture edges keep the full caps, so the corners are scaled down, not cropped.
  const float shrink = caps > target && caps > 0 ? target / caps : 1;
  const float first = firstCap * shrink, last = lastCap * shrink;
  return {{0, firstCap / length, (length - lastCap) / length, 1}, {0, first, target - last, target}};
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const Rect& rect = frame_->getRect();
  const Size size = getContentSize();
  // An empty rectangle must stop here, since cut divides by its width and height.
  if (getOpacity() == 0 || rect.isEmpty() || size.width <= 0 || size.height <= 0) return;
  const TextureArea area(frame_->getTexture(), rect, frame_->isRotated());
  // Insets count down from the top but rows are drawn from the bottom, so the cap below the insets
  // goes first. With height 30 and insets from y 5 to 20, the bottom cap is 10 and the top cap 5.
  const float bottomCap = rect.size.height - capInsets_.maxY();
  const Cuts xs = cut(rect.size.width, capInsets_.minX(), rect.size.width - capInsets_.maxX(), size.width);
  const Cuts ys = cut(rect.size.height, bottomCap, capInsets_.minY(), size.height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Pieces without area are skipped, such as the middle once the caps fill the whole length.
      if (xs.node[column + 1] <= xs.node[column] || ys.node[row + 1] <= ys.node[row]) continue;
      Quad quad;
      for (int corner = 0; corner < 4; ++corner) {
        // Corners run bottom left, bottom right, top left, top right.
        const int i = column + corner % 2, j = row + corner / 2;
        const Vec2 at = nodeToWorld.apply(Vec2{xs.node[i], ys.node[j]});
        quad[corner] = makeVertex(at, area.at(xs.picture[i], ys.picture[j]), getColor(), getOpacity());
      }
      renderer.drawQuad(frame_->getTexture(), quad);
    }
  }
}

}  // namespace engine
