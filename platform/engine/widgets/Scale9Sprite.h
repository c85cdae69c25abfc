// A picture cut into nine pieces by its cap insets so that it stretches to any size without stretching its
// edges: the corners keep their size, the edges stretch along their length and the centre both ways. When
// the size is smaller than the corners, they shrink to fit. Placed by its anchor, the centre by default.
#pragma once

#include <string_view>

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/sprites/SpriteFrame.h"

namespace engine {

class Scale9Sprite : public Node {
 public:
  /// No cap insets: the centre third of the picture on each axis stretches.
  static Ref<Scale9Sprite> create(std::string_view file, Rect capInsets = {});
  static Ref<Scale9Sprite> createWithSpriteFrameName(std::string_view name, Rect capInsets = {});
  static Ref<Scale9Sprite> createWithSpriteFrame(Ref<SpriteFrame> frame, Rect capInsets = {}) {
    return engine::create<Scale9Sprite>(std::move(frame), capInsets);
  }
  using Node::init;
  /// Refuses a missing frame.
  virtual bool init(Ref<SpriteFrame> frame, Rect capInsets);

  /// The stretching piece, in points of the picture measured from its top-left corner, y down.
  void setCapInsets(Rect capInsets);
  Rect getCapInsets() const { return capInsets_; }
  void setPreferredSize(Size size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  /// The picture's own size.
  Size getOriginalSize() const { return frame_->getOriginalSize(); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  /// Piece edges along one axis: in the picture (0 to 1) and on the node (points).
  struct Cuts {
    float picture[4];
    float node[4];
  };
  static Cuts cut(float length, float firstCap, float lastCap, float target);

  Ref<SpriteFrame> frame_;
  Rect capInsets_;
};

}  // namespace engine
