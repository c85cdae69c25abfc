// A layer filled with one colour; its opacity is the colour's alpha. Fully transparent, it draws nothing
// but still holds its children and takes touches.
#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  /// Window-sized and transparent.
  static Ref<LayerColor> create() { return engine::create<LayerColor>(); }
  /// Window-sized.
  static Ref<LayerColor> create(Color4B color) { return engine::create<LayerColor>(color); }
  static Ref<LayerColor> create(Color4B color, float width, float height) {
    return engine::create<LayerColor>(color, width, height);
  }
  bool init() override;
  virtual bool init(Color4B color);
  virtual bool init(Color4B color, float width, float height);

  void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
  void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
  void setBlendOpaque(bool opaque) { opaqueBlend_ = opaque; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  bool opaqueBlend_ = false;
};

}  // namespace engine
