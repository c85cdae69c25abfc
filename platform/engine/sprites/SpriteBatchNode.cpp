/*
 * Builds a node around one sheet texture: create fetches the picture through the texture cache,
 * and init refuses a null texture before it stores anything.
 */
#include "platform/engine/sprites/SpriteBatchNode.h"

#include "platform/engine/backend/gl/TextureCache.h"

namespace engine {

Ref<SpriteBatchNode> SpriteBatchNode::create(std::string_view file, std::size_t capacity) {
  return createWithTexture(TextureCache::getInstance().addImage(file), capacity);
}

bool SpriteBatchNode::init(Ref<Texture2D> texture, std::size_t capacity) {
  if (!texture || !Node::init()) return false;
  texture_ = std::move(texture);
  capacity_ = capacity;
  return true;
}

}  // namespace engine
