// The layer that start-up makes at launch to put the app on screen: it makes the stage view, which start-up
// adds to the first scene.
#pragma once

#include "platform/engine/scene/Layer.h"

namespace dovrin {

class KRMStageView;

class KRMStageViewController : public engine::Layer {
 public:
  static engine::Ref<KRMStageViewController> create();
  KRMStageViewController();
  ~KRMStageViewController() override;
  bool init() override;
  KRMStageView* getView() const { return view_.get(); }

 private:
  engine::Ref<KRMStageView> view_;
};

}  // namespace dovrin
