/*
 * Fills the layer's rectangle with one untextured quad, its colour premultiplied by the opacity.
 * The init overloads lead to the one that takes a size, which runs `Layer::init` first because
 * that sets the window size it then replaces.
 */
#include "platform/engine/scene/LayerColor.h"

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/scene/Director.h"

namespace engine {

bool LayerColor::init() { return init(Color4B(0, 0, 0, 0)); }

bool LayerColor::init(Color4B color) {
  const Size window = Director::getInstance().getWinSize();
  return init(color, window.width, window.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(color.rgb());
  setOpacity(color.a);
  setContentSize({width, height});
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const uint8_t alpha = getOpacity();
  if (alpha == 0 && !opaqueBlend_) return;
  const Size size = getContentSize();
  const Color3B c = getColor();
  // Integer division rounds down: channel 200 at alpha 128 gives 25600 / 255 = 100.
  const auto premultiply = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
  Quad quad;
  // The order is bottom left, bottom right, top left, top right, not a walk around the edge.
  const Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = nodeToWorld.apply(corners[i]);
    quad[i] = {p.x, p.y, 0, 0, premultiply(c.r), premultiply(c.g), premultiply(c.b), alpha};
  }
  renderer.drawQuad(nullptr, quad, opaqueBlend_ ? BlendMode::Opaque : BlendMode::Premultiplied);
}

}  // namespace engine
