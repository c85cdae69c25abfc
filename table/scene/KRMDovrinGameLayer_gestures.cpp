#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::onGestureSelection(engine::Object* /*info*/) {}

void KRMDovrinGameLayer::onGestureCancel(engine::Object* /*info*/) {}

void KRMDovrinGameLayer::onGestureSelectedPlayer(engine::Object* /*info*/) {}

void KRMDovrinGameLayer::onShowGesture(engine::Object* /*info*/) {}

void KRMDovrinGameLayer::buildGestures() {}

void KRMDovrinGameLayer::observeGestures() {}

}  // namespace dovrin
