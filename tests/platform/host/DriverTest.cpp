// The test driver against the real host: finding and tapping nodes by picture and by text, dragging, the
// back key, drawing and the missing-asset check.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/TextField.h"
#include "platform/engine/widgets/TextInput.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/bridges/KRMActivityBridge.h"
#include "services/bridges/KRMMessagingBridge.h"
#include "tests/support/App.h"
#include "tests/support/TestFiles.h"

namespace dovrin::test {
namespace {

constexpr char kCaption[] = "Press here";

/// A layer that counts the touches that begin on one of its children, and the back key.
class Board : public engine::Layer {
 public:
  bool init() override {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
  }
  // The first shown child under the touch takes it, so one touch adds at most one entry. The point
  // is converted to the board's own space because a child's bounding box is given in the
  // coordinates of its parent.
  bool onTouchBegan(engine::Touch& touch) override {
    for (const engine::Ref<engine::Node>& child : getChildren()) {
      if (child->isShownOnScreen() && child->boundingBox().contains(convertTouchToNodeSpace(touch))) {
        tapped.push_back(child.get());
        return true;
      }
    }
    return false;
  }
  void onTouchMoved(engine::Touch& /*touch*/) override { ++moves; }
  void onTouchEnded(engine::Touch& touch) override { lastEnd = touch.getLocation(); }
  void onKeyBackClicked() override { ++backs; }

  // Raw pointers, kept in the order of the touches and meant for comparing identity; the board's
  // child list holds the references.
  std::vector<engine::Node*> tapped;
  int moves = 0;
  int backs = 0;
  engine::Vec2 lastEnd;
};

class DriverTest : public ::testing::Test {
 protected:
  // The picture has to be on disk before a test makes a sprite from it. It is written in the
  // constructor's body, when pictures_ and kButton already exist.
  DriverTest() {
    writePicture(kButton, 80, 40, 0x2060c0ff);
    app_ = std::make_unique<App>();
  }

  /// Shows a board with the picture on the left and the caption on the right.
  engine::Ref<Board> showBoard() {
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Ref<Board> board = engine::create<Board>();
    engine::Ref<engine::Sprite> button = engine::Sprite::create(kButton);
    button->setPosition(120, 160);
    board->addChild(button);
    // The centres of caption and button are 240 units apart and the button is 80 wide, so a tap on
    // the middle of one cannot land on the other.
    engine::Ref<engine::Label> caption =
        engine::Label::create(kCaption, "fonts/SecretOrigins Condensed BB.ttf", 30);
    caption->setPosition(360, 160);
    board->addChild(caption);
    scene->addChild(board);
    engine::Director::getInstance().replaceScene(scene);
    // A frame runs after the scene is replaced, so that the board is in place before the caller
    // looks for nodes or taps.
    app_->step();
    return board;
  }

  // The order of these members matters: kButton is built from pictures_, and app_, declared last,
  // is destroyed before the folder that its picture came from.
  TempFolder pictures_;
  /// A picture of the test's own, by its full path.
  const std::string kButton = pictures_ / "button.png";
  std::unique_ptr<App> app_;
};

TEST_F(DriverTest, FindsTheStartScreenByItsPicture) {
  EXPECT_TRUE(app_->shows(KRMDovrinUILayer::kBackgroundPattern));
  // Guards against a search that would match anything.
  EXPECT_FALSE(app_->shows("Nothing like this"));
}

TEST_F(DriverTest, TapsANodeFoundByPictureOrByText) {
  engine::Ref<Board> board = showBoard();
  engine::Node* button = app_->findPicture(kButton);
  engine::Node* caption = app_->findText(kCaption);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(caption, nullptr);

  app_->tap(kButton);
  app_->tap(kCaption);
  // Compares both the nodes and their order, so a tap that reached the wrong child fails even
  // though the count is right.
  EXPECT_EQ(board->tapped, (std::vector<engine::Node*>{button, caption}));

  // A hidden node is not on screen: it is neither found nor tapped.
  button->setVisible(false);
  EXPECT_EQ(app_->find(kButton), nullptr);
  // A tap on something that is not shown is itself a test failure. The macro catches that one
  // failure and checks its text, and the size below shows that no touch was sent.
  EXPECT_NONFATAL_FAILURE(app_->tap(kButton), "nothing on screen shows");
  EXPECT_EQ(board->tapped.size(), 2u);
}

TEST_F(DriverTest, DragsThroughTheTouchDispatcher) {
  engine::Ref<Board> board = showBoard();
  // The drag starts at the button's position, since the board accepts only touches that begin on a
  // child. Its six steps give six move calls, and the end is compared with a tolerance because the
  // point passes through frame coordinates.
  app_->drag({120, 160}, {300, 60}, 6);
  ASSERT_EQ(board->tapped.size(), 1u);
  EXPECT_EQ(board->moves, 6);
  EXPECT_NEAR(board->lastEnd.x, 300, 0.5);
  EXPECT_NEAR(board->lastEnd.y, 60, 0.5);
}

TEST_F(DriverTest, AfterAResizeTheDesignSpaceStillFillsTheFrame) {
  engine::Ref<Board> board = showBoard();
  engine::InputEvent resized;
  resized.type = engine::InputEvent::Type::Resized;
  // 1500 x 700 is wider in proportion than the 480 x 320 area that the tests lay out in. The tap
  // below finds the caption only if touches are converted with the new size.
  resized.point = {1500, 700};
  app_->host().handle(resized);
  EXPECT_EQ(engine::Director::getInstance().getFrameSize(), (engine::Size{1500, 700}));
  app_->tap(kCaption);
  ASSERT_EQ(board->tapped.size(), 1u);
  EXPECT_EQ(board->tapped[0], app_->findText(kCaption));
}

TEST_F(DriverTest, EscapeIsTheBackKey) {
  engine::Ref<Board> board = showBoard();
  app_->pressBack();
  EXPECT_EQ(board->backs, 1);
}

TEST_F(DriverTest, TypesIntoTheFieldThatHoldsTheKeyboardAndEnterOrEscapeEndsTyping) {
  engine::Ref<Board> board = showBoard();
  engine::Ref<engine::TextField> field = engine::TextField::create("name", "Noto Sans", 14);
  board->addChild(field);
  const engine::TextInput& typing = engine::TextInput::getInstance();
  // The pasted text ends in a line break and a playing card, which takes four bytes in UTF-8. The
  // expected string ends in a blank: the line break became a space, and one backspace removed the
  // whole card, not just its last byte.
  const auto typeIn = [&] {
    EXPECT_TRUE(field->attachToKeyboard());
    app_->type("Dovrin ");
    app_->paste("دورين\n🂡");
    app_->pressBackspace();
  };

  typeIn();
  EXPECT_EQ(field->getString(), "Dovrin دورين ");
  app_->pressEnter();
  EXPECT_FALSE(typing.isKeyboardOpen());

  // Emptied so that the second round starts from the same state as the first; only the key that
  // ends the typing differs.
  field->setString("");
  typeIn();
  app_->pressBack();
  EXPECT_FALSE(typing.isKeyboardOpen());
  EXPECT_EQ(board->backs, 0);  // Escape only ended the typing
  // The keyboard is closed now, so the same key goes through to the board.
  app_->pressBack();
  EXPECT_EQ(board->backs, 1);
}

TEST_F(DriverTest, TheHostShowsTheJavaSidesToastsForAWhileAndClosesWhenAsked) {
  KRMMessagingBridge::sendToastMessage("Invitation sent");
  app_->step();
  EXPECT_TRUE(app_->shows("Invitation sent"));
  app_->advance(host::Toasts::kShownSeconds);
  EXPECT_FALSE(app_->shows("Invitation sent"));

  EXPECT_FALSE(app_->host().isClosing());
  // The request is checked only after a step, as with the toast above, so the test does not
  // require it to take effect within the call.
  KRMActivityBridge::onClose();
  app_->step();
  EXPECT_TRUE(app_->host().isClosing());
}

TEST_F(DriverTest, AMissingPictureFailsTheTest) {
  // A missing picture reports a failure by name, so a test that asks for one cannot pass
  // unnoticed.
  EXPECT_NONFATAL_FAILURE(engine::Sprite::create("no-such-picture.png"), "no-such-picture.png");
}

TEST_F(DriverTest, DrawsWhatIsShownIntoTheFrame) {
  // The two colours differ in every channel, and exchanging red and blue turns neither into the
  // other, so a wrong channel order would show.
  const engine::Color3B left{214, 48, 49};
  const engine::Color3B right{41, 98, 214};
  engine::Ref<engine::Scene> scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(left.r, left.g, left.b, 255), 240, 320));
  engine::Ref<engine::LayerColor> half =
      engine::LayerColor::create(engine::Color4B(right.r, right.g, right.b, 255), 240, 320);
  half->setPosition(240, 0);
  scene->addChild(half);
  engine::Director::getInstance().replaceScene(scene);
  app_->step();

  const engine::Image frame = app_->draw();
  const engine::Size pixels = engine::Director::getInstance().getFrameSize();
  ASSERT_EQ(frame.width(), static_cast<int>(pixels.width));
  // Converts a design point to a frame pixel. The pixel's lowest byte is alpha, which the shift
  // drops: 214, 48, 49 is left as 0xD63031, the form that rgb() builds.
  const auto colourAt = [&](engine::Vec2 design) {
    const engine::Vec2 at = engine::Director::getInstance().convertToFrame(design);
    return frame.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) >> 8;  // RGB
  };
  const auto rgb = [](engine::Color3B c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; };
  EXPECT_EQ(colourAt({3, 3}), rgb(left));
  // 236 and 244 lie four units to either side of the seam at 240, so a half that is shifted or
  // scaled wrongly shows up here.
  EXPECT_EQ(colourAt({236, 300}), rgb(left));
  EXPECT_EQ(colourAt({244, 20}), rgb(right));
  EXPECT_EQ(colourAt({476, 316}), rgb(right));

  TempFolder out;
  EXPECT_TRUE(app_->savePng(out / "frame.png"));
}

}  // namespace
}  // namespace dovrin::test
