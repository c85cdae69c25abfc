#include "screens/stage/KRMStageViewController.h"

#include "screens/stage/KRMStageView.h"

namespace dovrin {
namespace {

const engine::Color4B kClear{255, 255, 255, 0};

}  // namespace

engine::Ref<KRMStageViewController> KRMStageViewController::create() {
  return engine::create<KRMStageViewController>();
}

KRMStageViewController::KRMStageViewController() = default;

KRMStageViewController::~KRMStageViewController() = default;

/// The view is made here but not added: start-up puts it in the scene.
bool KRMStageViewController::init() {
  if (!engine::Layer::init()) return false;
  view_ = engine::Ref<KRMStageView>(new KRMStageView());
  return view_->initWithColor(kClear, 0, 0);
}

}  // namespace dovrin
