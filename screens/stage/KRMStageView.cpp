/*
 * Puts the root object's app holder on screen and forwards scene entry, scene exit and the back
 * key to the root, which exists only once initWithColor has made it.
 */
#include "screens/stage/KRMStageView.h"

#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

KRMStageView::KRMStageView() = default;

KRMStageView::~KRMStageView() = default;

bool KRMStageView::initWithColor(engine::Color4B color, float width, float height) {
  if (!engine::LayerColor::init(color, width, height)) return false;
  setTouchEnabled(true);
  root_ = KRMDovrinUILayer::create();
  addChild(engine::Ref<engine::Node>(root_->getAppHolder()));
  setKeypadEnabled(true);
  return true;
}

void KRMStageView::onEnter() {
  engine::LayerColor::onEnter();
  if (root_) root_->enterStage();
}

// Mirrors onEnter in reverse: the root leaves before the layer's own exit runs.
void KRMStageView::onExit() {
  if (root_) root_->leaveStage();
  engine::LayerColor::onExit();
}

void KRMStageView::onKeyBackClicked() {
  if (root_) root_->handleBackKey();
}

}  // namespace dovrin
