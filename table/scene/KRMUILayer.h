// One depth layer of the table scene: the background, the table, each seated figure and the cards on the
// table each sit in one. The tilt of the device shifts a layer by its own twelve floating values, so near
// layers move less than far ones and the table seems to have depth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMUILayer : public engine::LayerColor {
 public:
  static constexpr int kFloatingValues = 12;

  static engine::Ref<KRMUILayer> create() { return engine::create<KRMUILayer>(); }
  /// A layer that the tilt moves by `shift` points on each axis and never distorts: its first four
  /// floating values are `shift`, the other eight "0".
  static engine::Ref<KRMUILayer> createShifting(float coefX, float coefY, const std::string& shift);
  using engine::LayerColor::init;
  /// Transparent and of no size: the layer only groups what it holds.
  bool init() override;

  /// Kept for the layer; the tilt below does not use them.
  void setCoefXcoefY(float x, float y);
  float getCoefX() const { return coefX_; }
  float getCoefY() const { return coefY_; }

  /// Twelve numbers as texts, kept in their order; a missing or unreadable one counts as 0.
  void setFloatingValues(const std::vector<std::string>& values);
  float getFloatingValue(int index) const { return values_.at(index); }

  /// The filtered tilt: each axis picks, by its sign, an offset and a shear from the floating values.
  void setRotationXrotationY(float rx, float ry);
  const engine::AffineTransform& getAdditionalTransform() const { return additional_; }

  /// Draws the layer with its additional transform applied in its parent's space.
  void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

 private:
  float coefX_ = 0;
  float coefY_ = 0;
  std::array<float, kFloatingValues> values_{};
  engine::AffineTransform additional_;
};

}  // namespace dovrin
