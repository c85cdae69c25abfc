/*
 * Builds a small sheet on disk, loads it through the frame and texture caches, and checks what
 * sprites, batch nodes and animations make of it. The sheet's property list names its picture, so
 * both files must be in the folder before a test loads the list. Sprites then ask the frame cache
 * by frame name and share the one texture behind it. The remaining tests cover content scale,
 * missing files and the property list reader itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/sprites/Animation.h"
#include "platform/engine/sprites/PropertyList.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/sprites/SpriteBatchNode.h"
#include "platform/engine/sprites/SpriteFrameCache.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A sheet as a packing tool writes it: one plain frame, one trimmed, one stored turned.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>card_AS.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{20,30}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{20,30}</string>
    </dict>
    <key>trimmed.png</key>
    <dict>
      <key>frame</key><string>{{20,0},{10,10}}</string>
      <key>offset</key><string>{2,-3}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{16,20}</string>
    </dict>
    <key>turned.png</key>
    <dict>
      <key>frame</key><string>{{30,0},{30,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{30,10}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict>
</plist>
)";

// The folder carries the process number, so test programs running side by side keep apart. The
// files are written in the constructor, and the destructor empties both shared caches, so that no
// later test finds frames or textures of a sheet that is gone.
class SpriteTest : public testing::EngineTest {
 protected:
  SpriteTest() : folder_(fs::temp_directory_path() / ("sprites-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    // The stream is a temporary: it closes, and so writes everything out, at the end of this
    // statement.
    std::ofstream(folder_ / "sheet.plist") << kSheet;
    // Wide enough for the frames in the list, whose rectangles reach x = 60. The tests look at
    // sizes and identity, not at colours.
    Image picture(64, 32);
    for (int x = 0; x < 64; ++x) picture.setPixel(x, 0, 0xffffffff);
    EXPECT_TRUE(ImageCodec::writePng(picture, (folder_ / "sheet.png").string()));
  }
  ~SpriteTest() override {
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    fs::remove_all(folder_);
  }
  std::string path(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(SpriteTest, ASheetGivesFramesWithTheirRectanglesTurnsAndTrims) {
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("sheet.plist")));
  struct Case {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
  };
  const Case cases[] = {
      {"card_AS.png", {0, 0, 20, 30}, false, {0, 0}, {20, 30}},
      {"trimmed.png", {20, 0, 10, 10}, false, {2, -3}, {16, 20}},
      {"turned.png", {30, 0, 30, 10}, true, {0, 0}, {30, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName(c.name);
    ASSERT_TRUE(sprite);
    // For the turned frame this is still {30, 0, 30, 10}, the size of the upright picture, with
    // the flag beside it telling that the sheet stores it turned.
    EXPECT_EQ(sprite->getTextureRect(), c.rect);
    EXPECT_EQ(sprite->isTextureRectRotated(), c.rotated);
    // A trimmed frame keeps the size it had before trimming: trimmed.png takes up 10 x 10 in the
    // sheet, but its sprite measures 16 x 20, so layouts don't shift.
    EXPECT_EQ(sprite->getContentSize(), c.original);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance().getSpriteFrameByName(c.name).get()));
  }
  EXPECT_FALSE(Sprite::createWithSpriteFrameName("missing.png"));
  const Ref<Sprite> card = Sprite::createWithSpriteFrameName("card_AS.png");
  EXPECT_TRUE(card->showsPicture("card_AS.png"));
  EXPECT_FALSE(card->showsPicture("turned.png"));
  EXPECT_FALSE(card->showsPicture(path("sheet.png")))
      << "a frame's name, not its sheet's, names what it shows";
  // A sprite made from a whole picture has no frame name, and answers to the picture's path
  // instead.
  EXPECT_TRUE(Sprite::create(path("sheet.png"))->showsPicture(path("sheet.png")));
  const Ref<SpriteBatchNode> batch = SpriteBatchNode::create(path("sheet.png"));
  ASSERT_TRUE(batch);
  EXPECT_EQ(batch->getTexture(), Sprite::createWithSpriteFrameName("card_AS.png")->getTexture())
      << "the sheet's picture is decoded once";
}

TEST_F(SpriteTest, SizesInPointsAreThePixelsDividedByTheContentScale) {
  // With a scale of 2 the 20 x 30 pixel frame measures 10 x 15 points, and the 64 x 32 picture 32
  // x 16.
  director().setContentScaleFactor(2);
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("sheet.plist")));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("card_AS.png")->getContentSize(), (Size{10, 15}));
  EXPECT_EQ(Sprite::create(path("sheet.png"))->getContentSize(), (Size{32, 16}));
}

TEST_F(SpriteTest, AMissingPictureGivesNullAndALogLineNamingIt) {
  std::string logged;
  // The sink writes to a local string, so it has to be taken out again before this test returns.
  const LogSink previousSink = setLogSink([&](std::string_view line) { logged += line; });
  const MissingAssetHook previousHook = setMissingAssetHook(nullptr);  // missing on purpose
  EXPECT_FALSE(Sprite::create("no/such/picture.png"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("no/such/sheet.plist"));
  setLogSink(previousSink);
  setMissingAssetHook(previousHook);
  EXPECT_NE(logged.find("no/such/picture.png"), std::string::npos);
  EXPECT_NE(logged.find("no/such/sheet.plist"), std::string::npos);
}

TEST_F(SpriteTest, PropertyListsReadIntoDictionariesAndArrays) {
  const Ref<Dictionary> list = PropertyList::parse(R"(<plist><dict>
      <key>name</key><string>Orvek</string><key>level</key><integer>3</integer>
      <key>on</key><true/><key>sizes</key><array><real>1.5</real><string>x</string></array>
    </dict></plist>)");
  ASSERT_TRUE(list);
  // The keys come in the order of the document; sorted, "level" would stand before "name".
  EXPECT_EQ(list->keys(), (std::vector<std::string>{"name", "level", "on", "sizes"}));
  EXPECT_EQ(list->getInt("level"), 3);
  EXPECT_TRUE(list->getBool("on"));
  EXPECT_EQ(list->getArray("sizes")->getString(1), "x");
  // A list that breaks off gives null, not the part read so far, and so does well-formed markup
  // with another root.
  EXPECT_FALSE(PropertyList::parse("<plist><dict><key>a</key>"));
  EXPECT_FALSE(PropertyList::parse("<html></html>"));
}

TEST_F(SpriteTest, AnAnimationShowsItsFramesInTurnAndMayRestoreTheFirst) {
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("sheet.plist")));
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  // Two frames of 0.1 s shown twice over take 0.4 s, after which the sprite goes back to the frame
  // it had at the start.
  Ref<Animation> animation = Animation::create(
      {frames.getSpriteFrameByName("trimmed.png"), frames.getSpriteFrameByName("turned.png")}, 0.1f, 2);
  animation->setRestoreOriginalFrame(true);
  Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("card_AS.png");
  Ref<Scene> scene = stage();
  scene->addChild(sprite);
  sprite->runAction(Animate::create(animation));
  std::vector<std::string> shown;
  // Steps of half a frame's time catch each picture at least once, and 30 of them, 1.5 s in all,
  // run well past the end.
  for (int frame = 0; frame < 30; ++frame) {
    run(1, 0.05f);
    for (const char* name : {"card_AS.png", "trimmed.png", "turned.png"}) {
      // Notes a picture only when it differs from the last one noted, so the list holds the
      // changes and not the steps. The card is missing from its start because the first step
      // already shows trimmed.png.
      if (sprite->isFrameDisplayed(frames.getSpriteFrameByName(name).get()) &&
          (shown.empty() || shown.back() != name)) {
        shown.push_back(name);
      }
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"trimmed.png", "turned.png", "trimmed.png", "turned.png",
                                             "card_AS.png"}));

  // A sprite destroyed mid-animation: the held animation lets it go without touching it.
  Ref<Animate> held = Animate::create(animation);
  sprite->runAction(held);
  run(1, 0.05f);
  sprite->removeFromParent();
  // Drops the last hold on the sprite while the test still holds the action. The action must have
  // cleared its target by then, or it would point at a destroyed sprite.
  sprite.reset();
  EXPECT_EQ(held->getTarget(), nullptr);
}

}  // namespace
}  // namespace engine
