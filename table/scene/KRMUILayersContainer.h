// Holds the table scene's depth layers and shifts them all with the filtered tilt of the device. Nothing
// switches the tilt readings on for the table, so the layers keep their first place unless a reading is
// handed to `didAccelerate`.
#pragma once

#include <array>
#include <vector>

#include "platform/engine/scene/LayerColor.h"
#include "table/scene/KRMUILayer.h"

namespace dovrin {

class KRMDovrinFacade;

class KRMUILayersContainer : public engine::LayerColor {
 public:
  /// How much of a new reading goes into the filtered one.
  static constexpr float kFilter = 0.1f;

  static engine::Ref<KRMUILayersContainer> create() { return engine::create<KRMUILayersContainer>(); }
  using engine::LayerColor::init;
  /// Transparent, of no size, with no layers.
  bool init() override;

  void addLayer(KRMUILayer* layer);
  const std::vector<engine::Ref<KRMUILayer>>& getLayers() const { return layers_; }
  /// Not retained: the facade outlives the scene.
  void setFacade(KRMDovrinFacade* facade) { facade_ = facade; }
  KRMDovrinFacade* getFacade() const { return facade_; }

  /// One reading of the accelerometer in g: filtered, then every layer tilts by its y and z.
  void didAccelerate(float x, float y, float z);
  const std::array<float, 3>& getFilteredAcceleration() const { return filtered_; }

 private:
  std::array<float, 3> filtered_{};
  std::vector<engine::Ref<KRMUILayer>> layers_;
  KRMDovrinFacade* facade_ = nullptr;
};

}  // namespace dovrin
