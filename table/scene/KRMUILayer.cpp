#include "table/scene/KRMUILayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dovrin {
namespace {

/// The floating values that give a layer's offsets; the others shear it.
constexpr int kOffsetValues = 4;

/// Which of a pair of floating values an axis uses: -1 picks the first, 1 the second.
int side(float reading, float offset) {
  return 2 * std::abs(static_cast<int>(std::trunc(reading * 0.5f + offset))) - 1;
}

}  // namespace

bool KRMUILayer::init() { return engine::LayerColor::init(engine::Color4B{255, 255, 255, 0}, 0, 0); }

engine::Ref<KRMUILayer> KRMUILayer::createShifting(float coefX, float coefY, const std::string& shift) {
  engine::Ref<KRMUILayer> layer = create();
  layer->setCoefXcoefY(coefX, coefY);
  std::vector<std::string> values(kFloatingValues, "0");
  std::fill_n(values.begin(), kOffsetValues, shift);
  layer->setFloatingValues(values);
  return layer;
}

void KRMUILayer::setCoefXcoefY(float x, float y) {
  coefX_ = x;
  coefY_ = y;
}

void KRMUILayer::setFloatingValues(const std::vector<std::string>& values) {
  values_.fill(0);
  for (std::size_t i = 0; i < values.size() && i < values_.size(); ++i)
    values_[i] = std::strtof(values[i].c_str(), nullptr);
}

void KRMUILayer::setRotationXrotationY(float rx, float ry) {
  const int sx = side(rx, -0.5f);
  const int sy = side(ry, 0.5f);
  // Offset, shear along x and the cross term for x; the same three for y.
  const float px = values_[sx < 0 ? 0 : 1];
  const float ax = values_[sx < 0 ? 8 : 9];
  const float cx = values_[sx < 0 ? 4 : 5];
  const float py = values_[sy < 0 ? 3 : 2];
  const float dy = values_[sy < 0 ? 11 : 10];
  const float by = values_[sy < 0 ? 7 : 6];
  setPosition({static_cast<float>(sx) * px, static_cast<float>(sy) * py});
  additional_ = {1 + static_cast<float>(sx) * ax,
                 static_cast<float>(sy) * by,
                 static_cast<float>(sx) * cx,
                 1 + static_cast<float>(sy) * dy,
                 0,
                 0};
}

void KRMUILayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
  engine::LayerColor::visit(renderer, parentToWorld * additional_);
}

}  // namespace dovrin
