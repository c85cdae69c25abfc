// Frames drawn offscreen with GLES2 and read back: placement, blending, clipping, batching and a lost
// context. The frame is 480 x 320 pixels, so a design point is a pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "tests/platform/engine/OffscreenFrame.h"
#include "tests/platform/engine/core/EngineTest.h"
#include "tests/platform/engine/services/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Colours are packed as 0xRRGGBBAA with alpha in the lowest byte, both in the pixels written to a
// picture and in those read back from the frame, so the two compare as plain integers.
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kBlack = 0x000000ff;
constexpr uint32_t kHalfGreen = 0x00800080;  // premultiplied
// Blending adds the premultiplied source to what its alpha leaves of the ground: green 0x80 + 0 =
// 0x80, and alpha 0x80 + 0xff * (1 - 0x80 / 0xff) = 0xff, so the result is opaque.
constexpr uint32_t kHalfGreenOverBlack = 0x008000ff;

/// A picture of `width` x `height` whose left half is `left` and right half `right` (premultiplied RGBA).
Ref<Texture2D> halves(int width, int height, uint32_t left, uint32_t right) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The division is whole: a width of 40 gives columns 0 to 19 the left colour and 20 to 39 the
    // right, and an odd width gives its middle column to the right.
    for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? left : right);
  }
  return Texture2D::create(std::move(image));
}

// Opens the offscreen frame once for a whole suite and attaches it afresh for each test, with an
// empty scene on stage. A test fills scene_, then draws through pixelAt or drawnStats, which
// differ only in what they read from the finished frame.
class RenderTest : public testing::EngineTest {
 protected:
  static void SetUpTestSuite() { testing::OffscreenFrame::open("test"); }
  static void TearDownTestSuite() { testing::OffscreenFrame::close(); }
  void SetUp() override {
    testing::OffscreenFrame::attach();
    scene_ = stage();
  }
  // Undoes SetUp in reverse: the test's hold on the scene goes first, then the engine's own state,
  // and the frame is detached last, so that it is still attached while the nodes and textures are
  // let go.
  void TearDown() override {
    scene_.reset();
    EngineTest::TearDown();
    testing::OffscreenFrame::detach();
  }

  /// Draws the scene and reads the pixel at design point (x, y).
  uint32_t pixelAt(float x, float y) {
    // A new frame is drawn at each call, so a node changed between two calls shows its new state,
    // and two calls in a row also test that a second frame looks like the first.
    return testing::OffscreenFrame::at(testing::OffscreenFrame::draw(), x, y);
  }
  Renderer::Stats drawnStats() {
    // The counts are those of the frame drawn here, not a running total, so a second call tells
    // what an unchanged scene costs.
    director().drawScene();
    return testing::OffscreenFrame::renderer().lastFrameStats();
  }

  Ref<Scene> scene_;
};

TEST_F(RenderTest, SpritesArePlacedByTheirTransform) {
  // The sprite is centred on its position: 40 x 20 at (100, 100) covers x 80 to 120 and y 90 to
  // 110. So x = 90 falls in the red half, 110 in the green, and 125 outside.
  Ref<Sprite> sprite = Sprite::createWithTexture(halves(40, 20, kRed, kGreen));
  sprite->setPosition({100, 100});
  scene_->addChild(sprite);
  EXPECT_EQ(pixelAt(90, 100), kRed);
  EXPECT_EQ(pixelAt(110, 100), kGreen);
  EXPECT_EQ(pixelAt(125, 100), kBlack);

  // The turned sprite covers x 90 to 110 and y 80 to 120. Since y grows upwards, red at the top is
  // found at y = 110 and green at y = 90.
  sprite->setRotation(90);  // clockwise: the left half goes up
  EXPECT_EQ(pixelAt(100, 110), kRed);
  EXPECT_EQ(pixelAt(100, 90), kGreen);

  // At twice the size the sprite covers x 60 to 140. The flip swaps the halves, so x = 70 now
  // shows the picture's right half and x = 130 its left.
  sprite->setRotation(0);
  sprite->setFlipX(true);
  sprite->setScale(2);
  EXPECT_EQ(pixelAt(70, 100), kGreen);
  EXPECT_EQ(pixelAt(130, 100), kRed);
}

TEST_F(RenderTest, PicturesStandUprightAndSheetFramesShowTheirRectangle) {
  // A 40 x 40 sheet: top-left quarter red, top-right green, and at the bottom a 30 x 10 picture stored
  // turned a quarter clockwise in a 10 x 30 strip: its left half, red, ends up at the top of the strip.
  Image sheet(40, 40);
  // Picture rows count down from the top, unlike the frame's y. The strip takes rows 10 to 39 of
  // the first ten columns, with red as far as row 24, which is half of its 30 rows.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (y < 10) sheet.setPixel(x, y, x < 20 ? kRed : kGreen);
      if (y >= 10 && x < 10) sheet.setPixel(x, y, y < 25 ? kRed : kGreen);
    }
  }
  Ref<Texture2D> texture = Texture2D::create(std::move(sheet));
  // The whole sheet covers 80 to 120 both ways, so a point at y = 115 lies 5 below its top edge,
  // within the ten coloured rows. Drawn upside down, it would show a row near the bottom.
  Ref<Sprite> whole = Sprite::createWithTexture(texture);
  whole->setPosition({100, 100});
  Ref<Sprite> quarter = Sprite::createWithTexture(texture, {20, 0, 20, 10});
  quarter->setPosition({200, 100});
  // The frame's rectangle has the size of the upright picture, 30 x 10, although the sheet stores
  // it as 10 x 30 from (0, 10). Drawn upright it covers x 285 to 315, so 290 is red and 310 green.
  Ref<Sprite> turned =
      Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 10, 30, 10}, true, {}, {30, 10}));
  turned->setPosition({300, 100});
  for (Sprite* sprite : {whole.get(), quarter.get(), turned.get()}) scene_->addChild(Ref<Sprite>(sprite));
  EXPECT_EQ(pixelAt(90, 115), kRed) << "the picture's top row is drawn at the top";
  EXPECT_EQ(pixelAt(110, 115), kGreen);
  EXPECT_EQ(pixelAt(200, 100), kGreen);
  EXPECT_EQ(pixelAt(290, 100), kRed);
  EXPECT_EQ(pixelAt(310, 100), kGreen);
  EXPECT_EQ(turned->getContentSize(), (Size{30, 10}));
}

TEST_F(RenderTest, ColoursBlendPremultipliedAndTintByNodeColour) {
  scene_->addChild(LayerColor::create({0, 0, 255, 255}));
  // A layer's colour is given with straight alpha and a picture's pixels are premultiplied. The
  // veil and the glass below are the same half red in these two forms, and so must give the same
  // result over blue.
  Ref<LayerColor> veil = LayerColor::create({255, 0, 0, 128}, 100, 100);
  scene_->addChild(veil);
  Ref<Sprite> glass = Sprite::createWithTexture(halves(20, 20, 0x80000080, 0x80000080));  // half red
  glass->setPosition({300, 50});
  scene_->addChild(glass);
  Ref<Sprite> tinted = Sprite::createWithTexture(halves(20, 20, 0xffffffff, 0xffffffff));
  tinted->setPosition({400, 50});
  // The node's colour multiplies the picture's channel by channel: white times (0, 255, 0) leaves
  // pure green.
  tinted->setColor({0, 255, 0});
  scene_->addChild(tinted);

  // Compares channel by channel with a slack of 2 out of 255, because the rounding of a blend may
  // differ between GLES drivers. The channels become int before the subtraction, as an unsigned
  // difference would wrap round below zero.
  const auto near = [](uint32_t actual, uint32_t expected) {
    for (int shift = 0; shift < 32; shift += 8) {
      if (std::abs(int((actual >> shift) & 0xff) - int((expected >> shift) & 0xff)) > 2) return false;
    }
    return true;
  };
  // Half red over blue: red is 0x80, blue keeps 255 * (1 - 128 / 255) = 127 = 0x7f, and alpha
  // comes back to 0xff.
  EXPECT_PRED2(near, pixelAt(50, 50), 0x80007fffu);
  EXPECT_PRED2(near, pixelAt(300, 50), 0x80007fffu);
  EXPECT_EQ(pixelAt(400, 50), kGreen);
  EXPECT_EQ(pixelAt(200, 200), kBlue);
}

TEST_F(RenderTest, AClippingNodeCutsItsDescendantsByScissor) {
  // The clipping view is itself transparent, so red can come only from its child. It covers x 50
  // to 150 and y 50 to 130.
  Ref<LayerColor> view = LayerColor::create({0, 0, 0, 0}, 100, 80);
  view->setPosition({50, 50});
  view->setClipsChildren(true);
  scene_->addChild(view);
  Ref<LayerColor> content = LayerColor::create({255, 0, 0, 255});
  // Cancels the view's own offset, so that the content starts at the frame's corner and would
  // cover the points tested outside the view if nothing cut it.
  content->setPosition({-50, -50});
  view->addChild(content);
  EXPECT_EQ(pixelAt(60, 60), kRed);
  // Just inside the top right corner of the view; the next three points lie beyond its right edge,
  // above its top and below its lower left corner.
  EXPECT_EQ(pixelAt(145, 125), kRed);
  EXPECT_EQ(pixelAt(155, 60), kBlack);
  EXPECT_EQ(pixelAt(60, 135), kBlack);
  EXPECT_EQ(pixelAt(40, 40), kBlack);
}

TEST_F(RenderTest, BatchesByTextureAndSkipsHiddenAndTransparentNodes) {
  Ref<Texture2D> card = halves(10, 10, kRed, kRed);
  Ref<Texture2D> other = halves(10, 10, kGreen, kGreen);
  // All thirteen sprites share one texture and are drawn one after another, so their quads fit in
  // a single draw call.
  for (int i = 0; i < 13; ++i) {
    Ref<Sprite> sprite = Sprite::createWithTexture(card);
    sprite->setPosition({20.f + i * 12, 100});
    scene_->addChild(sprite);
  }
  Renderer::Stats stats = drawnStats();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.quads, 13);

  // The drawing order is now card, other, card. The last sprite can't join the first batch without
  // being drawn before the one it must cover, hence three calls for 15 quads.
  scene_->addChild(Sprite::createWithTexture(other));
  scene_->addChild(Sprite::createWithTexture(card));
  stats = drawnStats();
  EXPECT_EQ(stats.drawCalls, 3) << "a change of texture starts a new batch";

  Ref<Sprite> hidden = Sprite::createWithTexture(card);
  hidden->setVisible(false);
  // The child is itself visible; it has to be skipped because its parent is hidden.
  hidden->addChild(Sprite::createWithTexture(card));
  scene_->addChild(hidden);
  Ref<Sprite> clear = Sprite::createWithTexture(card);
  clear->setOpacity(0);
  scene_->addChild(clear);
  scene_->addChild(LayerColor::create({0, 0, 0, 0}));
  // Still the 13 + 2 quads from before: the hidden pair, the sprite of zero opacity and the layer
  // of zero alpha add none.
  EXPECT_EQ(drawnStats().quads, 15);
}

TEST_F(RenderTest, APictureIsUploadedOnceUntilItChanges) {
  Ref<Texture2D> texture = halves(10, 10, kRed, kRed);
  scene_->addChild(Sprite::createWithTexture(texture));
  Ref<Label> label = Label::create("seven", Label::kDefaultFontName, 12);
  scene_->addChild(label);
  // One upload is the sprite's picture and the other the label's text, which is drawn from a
  // texture of its own.
  EXPECT_EQ(drawnStats().textureUploads, 2);
  EXPECT_EQ(drawnStats().textureUploads, 0) << "an unchanged frame uploads nothing";
  label->setString("seven");
  EXPECT_EQ(drawnStats().textureUploads, 0) << "the same text again is no change";
  label->setString("eight");
  // New text changes the label's picture alone, so the sprite's is not sent again.
  EXPECT_EQ(drawnStats().textureUploads, 1);
}

TEST_F(RenderTest, ShadersAndTexturesAreRebuiltAfterALostContext) {
  Ref<Sprite> sprite = Sprite::createWithTexture(halves(40, 20, kRed, kGreen));
  sprite->setPosition({100, 100});
  scene_->addChild(sprite);
  // The first draw matters: it uploads the texture, so the draw after the loss has to rebuild it
  // and isn't merely its first upload.
  ASSERT_EQ(pixelAt(90, 100), kRed);
  ASSERT_TRUE(testing::OffscreenFrame::recreateContext());
  EXPECT_EQ(pixelAt(90, 100), kRed);
  EXPECT_EQ(pixelAt(110, 100), kGreen);
}

/// Pictures of the program's own, found through the search paths, and a download in the writable folder.
class PictureFilesTest : public RenderTest {
 protected:
  // The search path lets tests name pictures without a folder, and the writable folder inside it
  // marks what counts as a download. The old writable path is saved before it is replaced, for
  // TearDown to put back.
  void SetUp() override {
    RenderTest::SetUp();
    FileUtils& files = FileUtils::getInstance();
    previousWritable_ = files.getWritablePath();
    files.setSearchPaths({folder_.path()});
    files.setWritablePath(folder_ / "downloads");
    ASSERT_TRUE(ImageCodec::writePng(redPicture(), folder_ / "red.png"));
  }
  // The cache and the file paths are shared by the whole process, so they are cleared or restored
  // here, before the base class detaches the frame.
  void TearDown() override {
    TextureCache::getInstance().removeAllTextures();
    FileUtils::getInstance().setSearchPaths({});
    FileUtils::getInstance().setWritablePath(previousWritable_);
    RenderTest::TearDown();
  }
  static Image redPicture() {
    Image image(40, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) image.setPixel(x, y, kRed);
    }
    return image;
  }
  /// A copy of the red picture cut in half: its header is whole, its pixels are not.
  void writeCut(const std::string& name) {
    // A PNG keeps its size in the header at the front, so half of the bytes still tell the width
    // and height but can't give all the rows.
    const std::string bytes = *FileUtils::getInstance().readFile(folder_ / "red.png");
    folder_.write(name, bytes.substr(0, bytes.size() / 2));
  }
  Ref<Sprite> show(const Ref<Texture2D>& texture, Vec2 at) {
    Ref<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(at);
    scene_->addChild(sprite);
    return sprite;
  }

  dovrin::test::TempFolder folder_;
  std::string previousWritable_;
};

TEST_F(PictureFilesTest, APngIsDecodedAtItsFirstDrawAndADownloadAtOnce) {
  writeCut("cut.png");
  writeCut("downloads/cut.png");
  TextureCache& cache = TextureCache::getInstance();
  // The counter runs on across tests, so only its difference from this value means anything.
  const unsigned long uploads = Texture2D::uploadCount();
  Ref<Texture2D> red = cache.addImage("red.png");
  Ref<Texture2D> cut = cache.addImage("cut.png");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(cut, nullptr) << "its header is whole";
  EXPECT_EQ(red->getPixelsWide(), 40);
  EXPECT_EQ(red->getPixelsHigh(), 20);
  EXPECT_FALSE(red->holdsPixels());
  EXPECT_EQ(Texture2D::uploadCount(), uploads) << "nothing is decoded before it is drawn";
  {
    // This capture has a scope of its own, so that the report of the damaged download isn't
    // counted among those made while drawing.
    testing::LogCapture capture;
    EXPECT_EQ(cache.addImage(folder_ / "downloads/cut.png"), nullptr) << "a damaged download is null at once";
    EXPECT_EQ(capture.missing().size(), 1u);
  }

  show(red, {100, 100});
  show(cut, {300, 100});
  testing::LogCapture capture;
  EXPECT_EQ(pixelAt(100, 100), kRed);
  EXPECT_EQ(pixelAt(300, 100), kBlack) << "a picture damaged past its header draws transparent";
  // Two frames have been drawn by now and the damaged file is reported once: a failed picture
  // isn't read again at every frame.
  ASSERT_EQ(capture.missing().size(), 1u);
  EXPECT_NE(capture.missing()[0].find("cut.png"), std::string::npos);
  EXPECT_FALSE(red->holdsPixels()) << "let go of once uploaded";
  EXPECT_EQ(drawnStats().textureUploads, 0) << "read once";
  EXPECT_EQ(capture.missing().size(), 1u);
}

TEST_F(PictureFilesTest, ANewPictureLetsGoOfThePicturesThatNothingHolds) {
  // The copies hold the same bytes as red.png; what matters here is that they have different
  // names, and so different places in the cache.
  folder_.write("blue.png", *FileUtils::getInstance().readFile(folder_ / "red.png"));
  folder_.write("green.png", *FileUtils::getInstance().readFile(folder_ / "red.png"));
  TextureCache& cache = TextureCache::getInstance();
  // The sprite on the scene goes on holding the red texture, whereas the blue one below is held by
  // the cache alone once its statement ends.
  Ref<Sprite> shown = show(cache.addImage("red.png"), {100, 100});
  ASSERT_NE(cache.addImage("blue.png"), nullptr);  // and let go of at once
  ASSERT_EQ(pixelAt(100, 100), kRed);
  EXPECT_NE(cache.textureForKey("blue.png"), nullptr) << "kept until a new picture comes";
  ASSERT_NE(cache.addImage("green.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("blue.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("red.png").get(), shown->getTexture()) << "a picture on show stays";
  EXPECT_EQ(cache.addImage("red.png").get(), shown->getTexture());
}

TEST_F(RenderTest, APictureFromAFileLetsGoOfItsPixelsAndIsReadAgainAfterALostContext) {
  namespace fs = std::filesystem;
  // The process number in the name keeps test programs running side by side from writing the same
  // file.
  const fs::path file = fs::temp_directory_path() / ("halves-" + std::to_string(::getpid()) + ".png");
  // Half transparent on the right, so that the file's straight alpha has to come back premultiplied.
  Image picture(40, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, x < 20 ? kRed : kHalfGreen);
  }
  ASSERT_TRUE(ImageCodec::writePng(picture, file.string()));
  Ref<Texture2D> texture = TextureCache::getInstance().addImage(file.string());
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->holdsPixels()) << "a picture from a file holds its bitmap only while it uploads";
  EXPECT_EQ(texture->getPixelsWide(), 40);
  Ref<Sprite> sprite = Sprite::createWithTexture(texture);
  sprite->setPosition({100, 100});
  scene_->addChild(sprite);
  ASSERT_EQ(pixelAt(90, 100), kRed);
  // The file stores green 0xff with alpha 0x80. Were it not multiplied again on reading, the blend
  // would add the full 0xff and show pure green.
  ASSERT_EQ(pixelAt(110, 100), kHalfGreenOverBlack) << "premultiplied, over black";
  ASSERT_TRUE(testing::OffscreenFrame::recreateContext());
  EXPECT_EQ(pixelAt(90, 100), kRed);
  EXPECT_EQ(pixelAt(110, 100), kHalfGreenOverBlack);
  EXPECT_FALSE(texture->holdsPixels());

  // The file goes before the context does, so the next draw has to upload the picture again and
  // finds nothing to read.
  fs::remove(file);
  ASSERT_TRUE(testing::OffscreenFrame::recreateContext());
  const MissingAssetHook previousHook = setMissingAssetHook(nullptr);  // gone on purpose
  EXPECT_EQ(pixelAt(90, 100), kBlack) << "a file gone since leaves the picture transparent, its size kept";
  setMissingAssetHook(previousHook);
  EXPECT_EQ(sprite->getContentSize().width, 40);
  // The cache outlives the test, so the entry for the deleted file is dropped by hand.
  TextureCache::getInstance().removeAllTextures();
}

}  // namespace
}  // namespace engine
