// A node that holds the sprites of one picture sheet. The renderer already draws a run of quads of one
// texture in a single call, so the batch node only keeps the sheet's texture and draws its children as
// any node does; its children are expected to show frames of that texture.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class SpriteBatchNode : public Node {
 public:
  static constexpr std::size_t kDefaultCapacity = 29;

  /// On the picture `file`, through the texture cache; null when it cannot be loaded.
  static Ref<SpriteBatchNode> create(std::string_view file, std::size_t capacity = kDefaultCapacity);
  static Ref<SpriteBatchNode> createWithTexture(Ref<Texture2D> texture,
                                                std::size_t capacity = kDefaultCapacity) {
    return engine::create<SpriteBatchNode>(std::move(texture), capacity);
  }
  using Node::init;
  bool init(Ref<Texture2D> texture, std::size_t capacity);

  Texture2D* getTexture() const { return texture_.get(); }
  /// How many sprites it was made for; more may be added.
  std::size_t getCapacity() const { return capacity_; }

 private:
  Ref<Texture2D> texture_;
  std::size_t capacity_ = kDefaultCapacity;
};

}  // namespace engine
