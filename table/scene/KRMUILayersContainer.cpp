/*
 * Smooths the tilt readings and hands the result to the layers registered through addLayer.
 */
#include "table/scene/KRMUILayersContainer.h"

namespace dovrin {

bool KRMUILayersContainer::init() {
  layers_.clear();
  return engine::LayerColor::init(engine::Color4B{255, 255, 255, 0}, 0, 0);
}

void KRMUILayersContainer::addLayer(KRMUILayer* layer) {
  if (layer) layers_.emplace_back(layer);
}

void KRMUILayersContainer::didAccelerate(float x, float y, float z) {
  const std::array<float, 3> reading{x, y, z};
  // A tenth of the new reading is mixed in: starting from 0, two readings of 1 give 0.1 and then
  // 0.19.
  for (std::size_t i = 0; i < filtered_.size(); ++i)
    filtered_[i] = (1 - kFilter) * filtered_[i] + kFilter * reading[i];
  for (const engine::Ref<KRMUILayer>& layer : layers_)
    layer->setRotationXrotationY(filtered_[1], filtered_[2]);
}

}  // namespace dovrin
