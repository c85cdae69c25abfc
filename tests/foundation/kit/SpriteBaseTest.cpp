// The base sprite's factories, the image locator and the screen base view: wobble phases, pictures by
// sheet frame or file, sprite caching, buttons that post their actions, and the activity indicator.

#include <gtest/gtest.h>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMImageLocator.h"
#include "foundation/kit/KRMSprite.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/sprites/SpriteBatchNode.h"
#include "platform/engine/sprites/SpriteFrameCache.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

using SpriteBaseTest = KitTest;

/// The scale that the first step of a button's wobble heads for, read after a quarter of the step.
float firstStepScaleY(KRMButton& button, App& app) {
  app.advance(0.4f);
  return button.getScaleY();
}

TEST_F(SpriteBaseTest, NeighbouringButtonsWobbleInOppositePhaseAndStillOnesKeepThePhase) {
  // The phase counter outlives a test, so it is compared with its value at the start and not with
  // a fixed number.
  const int phase = KRMSprite::jellyAnim();
  engine::Ref<KRMButton> first =
      KRMSprite::createUIButtonView("OKButtonNormal.png", "", nullptr, "", {80, 40}, nullptr);
  engine::Ref<KRMButton> still =
      KRMSprite::createUIButtonView("ConfirmBack2.png", "", nullptr, "", {80, 40}, nullptr);
  engine::Ref<KRMButton> second =
      KRMSprite::createUIButtonView("OKButtonNormal.png", "", nullptr, "", {80, 40}, nullptr);
  // Three buttons were made but the counter rose by two: the still one between the wobbling ones
  // must not use up a phase, or the neighbours would no longer alternate.
  EXPECT_EQ(KRMSprite::jellyAnim(), phase + 2);
  EXPECT_EQ(still->getNumberOfRunningActions(), 0);
  // All three join the stage before any time passes, so the one advance below moves both wobbles
  // by the same 0.4 seconds and the second scale can be read without another.
  for (KRMButton* button : {first.get(), still.get(), second.get()})
    stage().addChild(engine::Ref<KRMButton>(button));
  // Forwards the first step keeps the height; backwards it heads for 0.99 of it.
  const float forwards = firstStepScaleY(*first, app_);
  const float backwards = second->getScaleY();
  // Which of the two runs forwards depends on the counter at the start, so the check asks only
  // that exactly one has shrunk: 1.0 and 0.995 pass in either order, while two equal heights fail.
  EXPECT_NE(forwards < 1.0f, backwards < 1.0f) << forwards << " " << backwards;
  EXPECT_EQ(first->getAnchorPoint(), (engine::Vec2{0, 0}));
}

TEST_F(SpriteBaseTest, ALabelGoesOnTheButtonsItem) {
  engine::Ref<KRMButton> button = KRMSprite::createUIButtonView(
      "OKButtonNormal.png", "OKButtonNormal.png", engine::Label::create(), "Go", {80, 40}, nullptr);
  // The label hangs two levels down, under the button's item, and each level is found by its tag.
  // The cast gives null if the child found there is no label.
  ASSERT_TRUE(button);
  const auto* label = dynamic_cast<engine::Label*>(
      button->getChildByTag(KRMButton::kItemTag)->getChildByTag(KRMSprite::kButtonLabelTag));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Go");
}

TEST_F(SpriteBaseTest, PicturesBySheetFrameOrFileAndCleared) {
  // An empty name still gives a sprite, one without a texture, so a caller gets an object and not
  // null.
  ASSERT_TRUE(KRMSprite::createImageView(""));
  EXPECT_EQ(KRMSprite::createImageView("")->getTexture(), nullptr);

  engine::Ref<KRMSprite> view = KRMSprite::create();
  // The sheet goes in as a single batch node child. It is loaded before the frame below is asked
  // for by name.
  view->LoadspriteSheet("GlowAnimation.plist");
  ASSERT_EQ(view->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<engine::SpriteBatchNode*>(view->getChildren()[0].get()), nullptr);
  engine::Ref<engine::Sprite> frame = KRMSprite::createImageView("GlowAnimation0001.png");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->showsPicture("GlowAnimation0001.png"));

  engine::Ref<engine::Sprite> file = KRMSprite::createImageView("OKButtonNormal.png");
  ASSERT_TRUE(file);
  // An unknown frame name leaves the old picture in place, whereas an empty name clears both
  // texture and size. A cleared sprite can take a new picture again.
  KRMSprite::setImageWithFrame(*file, "NoSuchFrame.png");
  EXPECT_TRUE(file->showsPicture("OKButtonNormal.png"));
  KRMSprite::setImageFor(*file, "");
  EXPECT_EQ(file->getTexture(), nullptr);
  EXPECT_EQ(file->getContentSize(), (engine::Size{0, 0}));
  KRMSprite::setImageFor(*file, "YesButtonNormal.png");
  EXPECT_TRUE(file->showsPicture("YesButtonNormal.png"));
}

TEST_F(SpriteBaseTest, TheImageLocatorCachesAndStandsInWithTheBlankProfile) {
  KRMImageLocator& images = *KRMImageLocator::sharedInstance();
  const engine::Ref<engine::SpriteFrame> once = images.localImageWith("OKButtonNormal.png");
  ASSERT_TRUE(once);
  // The textures are compared, not the frames, so the test does not demand the same frame object
  // twice.
  EXPECT_EQ(images.localImageWith("OKButtonNormal.png")->getTexture(), once->getTexture());
  EXPECT_TRUE(images.getImage("OKButtonNormal.png"));

  // getImage only looks a name up, while imageWith fills the gap: it stores the blank profile
  // under the missing name, so the next getImage returns that very sprite.
  EXPECT_FALSE(images.getImage("member42.jpg"));
  const engine::Ref<engine::Sprite> blank = images.imageWith("member42.jpg");
  ASSERT_TRUE(blank);
  EXPECT_TRUE(blank->showsPicture(KRMImageLocator::kBlankProfile));
  EXPECT_EQ(images.getImage("member42.jpg"), blank);
  const engine::Ref<engine::Sprite> real = engine::Sprite::create("YesButtonNormal.png");
  // A real picture replaces the blank one under the same name, but adding null changes nothing, so
  // a failed load cannot wipe out a good entry.
  images.addImage(real, "member42.jpg");
  EXPECT_EQ(images.imageWith("member42.jpg"), real);
  images.addImage(nullptr, "member42.jpg");
  EXPECT_EQ(images.getImage("member42.jpg"), real);
}

/// A screen of three buttons, as a screen's view lays them out.
class ThreeButtonView : public KRMBaseView {
 public:
  // The base view is built first, before the content layer is dereferenced to take the buttons.
  void buildView() override {
    KRMBaseView::buildView();
    addActionButton(*getContentLayer(), ImageId::YesButton, {100, 100}, "first");
    addActionButton(*getContentLayer(), ImageId::NoButton, {240, 100}, "second");
    addActionButton(*getContentLayer(), ImageId::OkButton, {380, 100}, "third");
  }
};

TEST_F(SpriteBaseTest, AViewsButtonsPostTheirActionsByTag) {
  engine::Ref<KRMBaseController> controller = engine::create<KRMBaseController>();
  engine::Ref<ThreeButtonView> view = KRMBaseView::createWithController<ThreeButtonView>(controller.get());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->getController(), controller.get());
  EXPECT_EQ(view->getContentSize(), (engine::Size{480, 320}));
  // The test never calls buildView() itself, so these names also show that createWithController()
  // ran it. They stand in the order in which the buttons were added.
  EXPECT_EQ(view->getActionNames(), (std::vector<std::string>{"first", "second", "third"}));
  stage().addChild(view);
  app_.step();
  app_.tap("NoButtonNormal.png");
  EXPECT_EQ(actions(), std::vector<std::string>{"second"});
  EXPECT_EQ(lastRequest(), std::vector<std::string>{"action=second"});
  // The local reference keeps the view alive off the stage, so it can still be handed to the
  // controller, which must forget it when it deconstructs.
  view->removeFromParent();
  controller->setView(view.get());
  controller->deconstructView();
  EXPECT_EQ(controller->getView(), nullptr);
}

TEST_F(SpriteBaseTest, OneActivityIndicatorHidesTheContentAndSwallowsTouches) {
  // A view can also be made without a controller; its buttons still post their actions, as the
  // last tap shows.
  engine::Ref<ThreeButtonView> view = KRMBaseView::createWithController<ThreeButtonView>(nullptr);
  stage().addChild(view);
  view->showActivity("Loading");
  // Called again while the first indicator is up, this must not stack a second one. The loop
  // counts them by adding one for each child that the cast recognises.
  view->showActivity("Signing in, please wait...");
  int indicators = 0;
  for (const engine::Ref<engine::Node>& child : view->getChildren())
    indicators += dynamic_cast<KRMWorkingIndicator*>(child.get()) != nullptr;
  EXPECT_EQ(indicators, 1);
  EXPECT_TRUE(view->getshowingActivity());
  EXPECT_FALSE(view->getOuterLayer()->isVisible());
  EXPECT_EQ(view->getActivityIndicator()->getPosition(), (engine::Vec2{240, 160}));
  app_.step();
  // This is where the "second" button stands, so an empty record means that the tap did not get
  // through to it.
  app_.tapAt({240, 100});
  EXPECT_TRUE(actions().empty());

  view->removeActivity();
  EXPECT_FALSE(view->getshowingActivity());
  EXPECT_TRUE(view->getOuterLayer()->isVisible());
  EXPECT_EQ(view->getActivityIndicator(), nullptr);
  // The same button works again, and the record holds just this one action: the tap made under the
  // indicator was dropped, not held back.
  app_.tap("NoButtonNormal.png");
  EXPECT_EQ(actions(), std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace dovrin::test
