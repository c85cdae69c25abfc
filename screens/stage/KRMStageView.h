// The layer through which the app is on screen: it makes the root object, shows its app holder, and
// passes entering and leaving the scene and the back key on to it.
#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMDovrinUILayer;

class KRMStageView : public engine::LayerColor {
 public:
  KRMStageView();
  ~KRMStageView() override;
  using engine::LayerColor::init;
  bool initWithColor(engine::Color4B color, float width, float height);

  void onEnter() override;
  void onExit() override;
  void onKeyBackClicked() override;

  KRMDovrinUILayer* getRoot() const { return root_.get(); }

 private:
  engine::Ref<KRMDovrinUILayer> root_;
};

}  // namespace dovrin
