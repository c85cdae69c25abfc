/*
 * Takes the director's window size at init and pivots scaling and rotation about the centre.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/Director.h"

namespace engine {

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::getInstance().getWinSize());
  return true;
}

}  // namespace engine
