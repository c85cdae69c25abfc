/*
 * Checks the node tree: where nodes lie, in what order they are drawn, when they enter and leave
 * the stage, and how tags and clipping work. Most of it needs no running scene, because placing,
 * drawing and clipping are worked out from the tree alone; only the stage test puts one up.
 * Drawing is observed through nodes that log their name instead of producing pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/sprites/Sprite.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

using NodeTest = testing::EngineTest;

// Compares with a tolerance, since rotation and the inverse transform leave small rounding errors.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Each case is checked both ways, local to world and back. The centred layer has the design size
// 480 x 320, so at half scale its corner moves in by a quarter of that, to (120, 80). In the
// rotated case the local point is 20 to the right of the sprite's centre, and a clockwise quarter
// turn takes it 20 below, to (100, 80).
TEST_F(NodeTest, PlacesByAnchorOrByBottomLeftCorner) {
  struct Case {
    const char* what;
    Ref<Node> node;
    Vec2 position;
    float scale;
    float rotation;
    Vec2 local;
    Vec2 world;
  };
  const Case cases[] = {
      {"sprite by its centre", Sprite::create(), {100, 50}, 1, 0, {0, 0}, {80, 40}},
      {"layer by its corner", Layer::create(), {10, 20}, 1, 0, {0, 0}, {10, 20}},
      {"layer scales about its centre", Layer::create(), {0, 0}, 0.5f, 0, {0, 0}, {120, 80}},
      {"rotation is clockwise", Sprite::create(), {100, 100}, 1, 90, {40, 10}, {100, 80}},
      {"plain node by its origin", Node::create(), {5, 6}, 2, 0, {1, 1}, {7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only sprites are given a size; the layers keep the one they are created with, on which the
    // scaling case depends.
    if (dynamic_cast<Sprite*>(c.node.get())) c.node->setContentSize({40, 20});
    c.node->setPosition(c.position);
    c.node->setScale(c.scale);
    c.node->setRotation(c.rotation);
    expectNear(c.node->convertToWorldSpace(c.local), c.world);
    expectNear(c.node->convertToNodeSpace(c.world), c.local);
  }
}

TEST_F(NodeTest, AChildIsPlacedFromItsParentsBottomLeftCorner) {
  Ref<Sprite> parent = Sprite::create();
  parent->setContentSize({100, 60});
  parent->setPosition({240, 160});  // corner at (190, 130)
  Ref<Sprite> child = Sprite::create();
  child->setContentSize({10, 10});
  child->setPosition({0, 0});
  parent->addChild(child);
  // The child's own centre, (5, 5), falls on the parent's corner because a sprite is placed by its
  // centre.
  expectNear(child->convertToWorldSpace({5, 5}), {190, 130});
  const Rect box = child->boundingBox();
  // The box is in the parent's coordinates, not the world's, so it reaches from -5 to 5 around the
  // corner.
  EXPECT_EQ(box, Rect(-5, -5, 10, 10));
}

// A node that logs its name when drawn, which makes the drawing order a list to compare.
class Recorder : public Node {
 public:
  using Node::init;
  // The log is borrowed from the test and must outlive any drawing of this node.
  bool init(std::vector<std::string>* log, std::string name) {
    log_ = log;
    name_ = std::move(name);
    return true;
  }
  void draw(Renderer&, const AffineTransform&) override { log_->push_back(name_); }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

// Children below zero are drawn before their parent and the others after it, by rising z and then
// by order of arrival. A hidden node takes its whole subtree with it, which is why neither
// "hidden" nor "under hidden" is logged.
TEST_F(NodeTest, DrawsByZThenOrderOfAddingWithNegativeZBehindTheParent) {
  std::vector<std::string> drawn;
  Ref<Recorder> parent = create<Recorder>(&drawn, "parent");
  parent->addChild(create<Recorder>(&drawn, "front"), 1);
  parent->addChild(create<Recorder>(&drawn, "first"), 0);
  parent->addChild(create<Recorder>(&drawn, "behind"), -1);
  parent->addChild(create<Recorder>(&drawn, "second"), 0);
  Ref<Recorder> hidden = create<Recorder>(&drawn, "hidden");
  hidden->addChild(create<Recorder>(&drawn, "under hidden"));
  hidden->setVisible(false);
  parent->addChild(hidden, 0);
  Ref<Recorder> moved = create<Recorder>(&drawn, "moved");
  parent->addChild(moved, 2);
  // A changed z counts as a new arrival, so "moved" is drawn after "first" and "second".
  moved->setZOrder(0);  // behind the siblings already at 0
  Renderer renderer;    // records nothing: the recorders draw no quads
  parent->visit(renderer, AffineTransform());
  EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "first", "second", "moved", "front"}));
}

TEST_F(NodeTest, EnteringAndLeavingTheStageReachesTheWholeSubtree) {
  Ref<Scene> scene = stage();
  Ref<Node> parent = Node::create();
  Ref<Node> child = Node::create();
  parent->addChild(child);
  // Having a parent is not enough to be running; the parent must itself be on the stage.
  EXPECT_FALSE(child->isRunning());
  scene->addChild(parent);
  EXPECT_TRUE(child->isRunning());
  EXPECT_EQ(child->getScene(), scene.get());
  // The test still holds both nodes, so they can be asked about their state after leaving the
  // scene.
  parent->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(parent->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TagsFindAndRemoveChildren) {
  Ref<Node> parent = Node::create();
  // The arguments after the node are its z and its tag, so both children share z 0 and differ only
  // by tag.
  parent->addChild(Node::create(), 0, 10);
  parent->addChild(Node::create(), 0, 11);
  ASSERT_NE(parent->getChildByTag(10), nullptr);
  parent->removeChildByTag(10);
  EXPECT_EQ(parent->getChildByTag(10), nullptr);
  EXPECT_NE(parent->getChildByTag(11), nullptr);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The view covers (20, 20) to (120, 70) in the world. Of the points tried, x = 130 is past its
// right edge and y = 10 is below it. The content has no size of its own, so the answers come from
// the view's box alone.
TEST_F(NodeTest, AClippingAncestorHidesPointsOutsideItsBox) {
  Ref<Layer> view = Layer::create();
  view->setContentSize({100, 50});
  view->setPosition({20, 20});
  view->setClipsChildren(true);
  Ref<Node> content = Node::create();
  view->addChild(content);
  EXPECT_FALSE(content->isClippedAt({60, 40}));
  EXPECT_TRUE(content->isClippedAt({130, 40}));
  EXPECT_TRUE(content->isClippedAt({60, 10}));
  EXPECT_FALSE(view->isClippedAt({130, 40})) << "a node's own clip applies to its descendants";
}

}  // namespace
}  // namespace engine
