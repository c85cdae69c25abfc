// The root of a tree that the director shows: as large as the window, placed by its bottom-left corner.
#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Ref<Scene> create() { return engine::create<Scene>(); }
  bool init() override;
};

}  // namespace engine
