// Drawing of the node tree: children behind, the node, children in front; clipping by scissor.
#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace engine {

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  const AffineTransform world = parentToWorld * nodeToParentTransform();
  if (clips_) renderer.pushScissor(world.apply(getClipRect()));
  visitChildren(renderer, world, /*behind=*/true);
  draw(renderer, world);
  visitChildren(renderer, world, /*behind=*/false);
  if (clips_) renderer.popScissor();
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& world, bool behind) {
  // By index: a child drawn may add children to this node, which would leave an iterator dangling.
  for (std::size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Node* child = children_[i].get();
    if ((child->z_ < 0) == behind) child->visit(renderer, world);
  }
}

}  // namespace engine
