// Widgets drawn offscreen with GLES2 and read back, a design point to a pixel: a label's text and tint,
// the nine slices, the progress timer's bar and sweep, and one mock screen of every widget saved as a
// picture to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/engine/backend/window/Window.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/MenuItemToggle.h"
#include "platform/engine/widgets/ParticleSystem.h"
#include "platform/engine/widgets/ProgressTimer.h"
#include "platform/engine/widgets/Scale9Sprite.h"
#include "platform/engine/widgets/TableView.h"
#include "platform/engine/widgets/TextField.h"
#include "tests/platform/engine/OffscreenFrame.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

// Places widgets in the running scene, draws it offscreen and compares the pixels read back with
// colours packed as 0xRRGGBBAA. One offscreen frame is opened for the whole suite, and each test
// attaches to it once its scene exists and detaches after the scene is released. Sample points are
// design coordinates with y growing upward, so the expected spans follow from a widget's centre
// and size. Source pictures are painted in memory and cached by name, so they must be made before
// a widget asks for them.
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0x000000ff;

// Shifts of 24, 16 and 8 pick red, green and blue, and 0 picks alpha.
uint8_t channel(uint32_t rgba, int shift) { return static_cast<uint8_t>(rgba >> shift & 0xff); }

/// A picture with a border of `border` pixels in one colour around a centre of another.
Ref<Texture2D> framed(const std::string& name, int size, int border, uint32_t edge, uint32_t centre) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // For size 30 and border 10 the centre covers pixels 10 to 19 both ways.
      const bool inside = x >= border && y >= border && x < size - border && y < size - border;
      image.setPixel(x, y, inside ? centre : edge);
    }
  }
  return TextureCache::getInstance().addImage(name, std::move(image));
}

/// A rounded button face: a vertical shade of `rgb` with a soft rim, premultiplied.
Ref<Texture2D> buttonFace(const std::string& name, int width, int height, Color3B rgb) {
  Image image(width, height);
  const float radius = static_cast<float>(height) / 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // This is the nearest point of the rectangle left after insetting the face by the radius.
      // std::clamp needs its low bound no higher than its high one, so the width must be at least
      // two thirds of the height.
      const float cx = std::clamp(x + 0.5f, radius, width - radius),
                  cy = std::clamp(y + 0.5f, radius, height - radius);
      // Distance past the rounded edge, negative inside. In a 110 by 34 face the radius is about
      // 11.3; the corner pixel lies about 15.3 from its inner point, so 4 outside, and comes out
      // clear.
      const float outside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
      // Coverage falls from 1 to 0 across the one pixel that straddles the edge.
      const float alpha = std::clamp(0.5f - outside, 0.f, 1.f);
      const float shade = 1.15f - 0.4f * static_cast<float>(y) / static_cast<float>(height);
      // The cap at 255 comes before the alpha: 240 * 1.15 is 276, which would spill into the
      // neighbouring channel once shifted. Scaling by alpha last gives premultiplied colour.
      const auto c = [&](uint8_t v) { return static_cast<uint32_t>(std::min(255.f, v * shade) * alpha); };
      image.setPixel(x, y,
                     c(rgb.r) << 24 | c(rgb.g) << 16 | c(rgb.b) << 8 | static_cast<uint32_t>(alpha * 255));
    }
  }
  return TextureCache::getInstance().addImage(name, std::move(image));
}

class WidgetRenderTest : public testing::WidgetTest {
 protected:
  static void SetUpTestSuite() { testing::OffscreenFrame::open("widgets"); }
  static void TearDownTestSuite() { testing::OffscreenFrame::close(); }
  void SetUp() override {
    // The scene is made before the frame is attached; TearDown undoes the two in reverse.
    WidgetTest::SetUp();
    testing::OffscreenFrame::attach();
  }
  void TearDown() override {
    WidgetTest::TearDown();
    testing::OffscreenFrame::detach();
  }

  static Image frame() { return testing::OffscreenFrame::draw(); }
  static uint32_t at(const Image& image, float x, float y) {
    return testing::OffscreenFrame::at(image, x, y);
  }
  uint32_t pixelAt(float x, float y) { return at(frame(), x, y); }
};

TEST_F(WidgetRenderTest, ALabelDrawsItsTextInsideItsBoxTintedByItsColour) {
  Ref<Label> label = Label::create("HH", "", 40);
  label->setPosition({240, 160});
  scene_->addChild(label);
  const Rect box = label->boundingBox();
  // Walks all 480 by 320 points at their pixel centres, looking only at those on the wanted side
  // of the label's box, and returns the one with the largest red, green and blue sum.
  const auto brightest = [&](const Image& image, bool inside) {
    uint32_t best = 0;
    // Starting below zero lets a black pixel win when nothing is brighter, so an empty area
    // returns kBlack with its alpha rather than 0.
    int brightness = -1;
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 480; ++x) {
        const Vec2 p{x + 0.5f, y + 0.5f};
        if (box.contains(p) != inside) continue;
        const uint32_t pixel = at(image, p.x, p.y);
        const int sum = channel(pixel, 24) + channel(pixel, 16) + channel(pixel, 8);
        if (sum > brightness) brightness = sum, best = pixel;
      }
    }
    return best;
  };
  Image image = frame();
  EXPECT_EQ(brightest(image, true), kWhite) << "solid white strokes";
  EXPECT_EQ(brightest(image, false), kBlack) << "nothing outside the label's box";
  label->setColor({255, 0, 0});
  EXPECT_EQ(brightest(frame(), true), kRed);
  // The tint is applied when drawing, so a new colour must not rasterize the text again.
  EXPECT_EQ(label->getRasterizeCount(), 1);
}

TEST_F(WidgetRenderTest, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
  framed("frame.png", 30, 10, kRed, kGreen);
  Ref<Scale9Sprite> panel = Scale9Sprite::create("frame.png");
  // The 10 point edges keep their width while the middle grows to 100 by 40. Plain stretching
  // would widen the left edge to 40 points, and the sample at x 196 would then be red instead of
  // green.
  panel->setPreferredSize({120, 60});
  panel->setPosition({240, 160});  // spans x 180..300, y 130..190
  scene_->addChild(panel);
  Ref<Scale9Sprite> tiny = Scale9Sprite::create("frame.png");
  // Two edges of 10 need 20 points, twice what this panel has.
  tiny->setPreferredSize({10, 10});
  tiny->setPosition({50, 50});
  scene_->addChild(tiny);
  const struct {
    Vec2 at;
    uint32_t expected;
  } cases[] = {
      {{184, 160}, kRed},   {{196, 160}, kGreen}, {{240, 160}, kGreen}, {{284, 160}, kGreen},
      {{296, 160}, kRed},   {{240, 134}, kRed},   {{240, 186}, kRed},   {{184, 134}, kRed},
      {{176, 160}, kBlack}, {{50, 50}, kRed},  // caps that do not fit shrink and leave no middle
  };
  const Image image = frame();
  for (const auto& c : cases) EXPECT_EQ(at(image, c.at.x, c.at.y), c.expected) << c.at.x << "," << c.at.y;
}

TEST_F(WidgetRenderTest, AProgressTimerShowsItsShareAsABarOrASweep) {
  testing::picture("bar.png", 100, 40);
  Ref<ProgressTimer> timer = ProgressTimer::create(Sprite::create("bar.png"));
  timer->setPosition({240, 160});  // spans x 190..290, y 140..180
  scene_->addChild(timer);
  // A bar at 30% growing in x from the left fills x 190..220. At 50% growing in y from the middle
  // it fills y 150..170 over the full width. A sweep starts at the top and runs clockwise, so 25%
  // is the upper right quarter and 75% leaves out only the upper left; reversed, 25% is the upper
  // left.
  const struct {
    ProgressTimerType type;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
    float percentage;
    std::vector<Vec2> shown;
    std::vector<Vec2> hidden;
  } cases[] = {
      {ProgressTimerType::Bar, {0, 0}, {1, 0}, false, 30, {{195, 145}, {215, 175}}, {{225, 160}, {285, 160}}},
      {ProgressTimerType::Bar,
       {0.5f, 0.5f},
       {0, 1},
       false,
       50,
       {{195, 160}, {285, 165}},
       {{240, 145}, {240, 175}}},
      {ProgressTimerType::Radial,
       {0.5f, 0.5f},
       {1, 1},
       false,
       25,
       {{260, 170}},
       {{220, 170}, {260, 150}, {220, 150}}},
      {ProgressTimerType::Radial,
       {0.5f, 0.5f},
       {1, 1},
       false,
       75,
       {{260, 170}, {260, 150}, {220, 150}},
       {{220, 170}}},
      {ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, true, 25, {{220, 170}}, {{260, 170}, {220, 150}}},
      {ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, false, 100, {{195, 145}, {285, 175}}, {}},
      {ProgressTimerType::Radial, {0.5f, 0.5f}, {1, 1}, false, 0, {}, {{240, 160}, {260, 170}}},
  };
  for (const auto& c : cases) {
    // One timer serves every case, so each case sets all five properties and inherits nothing from
    // the last.
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percentage);
    const Image image = frame();
    for (const Vec2 p : c.shown)
      EXPECT_EQ(at(image, p.x, p.y), kWhite) << c.percentage << "% at " << p.x << "," << p.y;
    for (const Vec2 p : c.hidden)
      EXPECT_EQ(at(image, p.x, p.y), kBlack) << c.percentage << "% at " << p.x << "," << p.y;
  }

  timer->runAction(ProgressFromTo::create(0, 0, 60));
  run(1);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 60) << "at once";
  timer->runAction(ProgressTo::create(1, 100));
  // Thirty frames are half of the one second action, so the value is halfway from 60 to 100. The
  // tolerance of 1 allows for a single frame, worth about 0.67.
  run(30);
  EXPECT_NEAR(timer->getPercentage(), 80, 1);
}

/// Ten rows of a list, for the mock screen.
class Names : public TableViewDataSource {
 public:
  Size cellSizeForTable(TableView*) override { return {150, 24}; }
  unsigned numberOfCellsInTableView(TableView*) override { return 10; }
  Ref<TableViewCell> tableCellAtIndex(TableView* table, unsigned index) override {
    Ref<TableViewCell> cell = table->dequeueCell();
    // The table has no cell to hand back until one is free for reuse, so a null here is normal.
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the stripe and name of its former row, which would stay under
    // the new ones.
    cell->removeAllChildren();
    Ref<LayerColor> stripe =
        LayerColor::create(index % 2 ? Color4B(60, 60, 90, 255) : Color4B(80, 80, 120, 255), 150, 24);
    cell->addChild(stripe);
    Ref<Label> name =
        Label::create("Player " + std::to_string(index + 1), "fonts/SecretOrigins Condensed BB.ttf", 20);
    name->setPosition({75, 12});
    cell->addChild(name);
    return cell;
  }
};

TEST_F(WidgetRenderTest, AMockScreenOfEveryWidget) {
  scene_->addChild(LayerColor::create({24, 70, 52, 255}));
  framed("panel.png", 24, 6, 0xd9c39aff, 0x3a2a1cf0);
  buttonFace("button.png", 110, 34, {200, 40, 40});
  buttonFace("blue.png", 110, 34, {40, 80, 200});
  testing::picture("bar-fill.png", 120, 12, 0xf2c230ff);
  testing::picture("dial.png", 40, 40, 0x40c060ff);

  Ref<Scale9Sprite> panel = Scale9Sprite::create("panel.png");
  panel->setPreferredSize({200, 290});
  panel->setPosition({115, 160});
  scene_->addChild(panel);
  Ref<Label> title = Label::create("Dovrin", "fonts/SecretOrigins Condensed BB.ttf", 40);
  title->setPosition({115, 282});
  title->setColor({240, 220, 160});
  scene_->addChild(title);
  Ref<Label> arabic = Label::create("\u062f\u0648\u0631\u064a\u0646", "", 22);
  arabic->setPosition({115, 252});
  scene_->addChild(arabic);

  Ref<MenuItemSprite> play = MenuItemImage::create("button.png");
  Ref<Label> playText = Label::create("PLAY", "fonts/SecretOrigins Condensed BB.ttf", 26);
  // The centre of the 110 by 34 face, in the item's own coordinates.
  playText->setPosition({55, 17});
  play->addChild(playText);
  Ref<MenuItemSprite> pressed = MenuItemImage::create("button.png");
  // Item positions are relative to the menu at y 180, so the three stand at y 220, 175 and 130.
  play->setPosition({0, 40});
  pressed->setPosition({0, -5});
  Ref<MenuItemToggle> toggle = MenuItemToggle::create(
      nullptr, {MenuItemImage::create("blue.png"), MenuItemImage::create("button.png")});
  toggle->setPosition({0, -50});
  Ref<Menu> menu = Menu::create({play, pressed, toggle});
  menu->setPosition({115, 180});
  scene_->addChild(menu);
  // The finger is not lifted, so the item is still held when the picture is taken.
  press({115, 175});  // the middle button grows while held

  Ref<TextField> field = TextField::create("Use keyboard to chat", {170, 24}, TextHAlignment::Left, "", 14);
  field->setPosition({115, 70});
  scene_->addChild(field);
  Ref<EditBox> box = EditBox::create({170, 30}, Scale9Sprite::create("panel.png"));
  box->setPlaceHolder("Enter Your Name");
  box->setFont("fonts/SecretOrigins Condensed BB.ttf", 20);
  box->setPosition({115, 35});
  scene_->addChild(box);
  // Only this field gets the keyboard, so it shows typed text and a caret while the edit box shows
  // its placeholder.
  field->attachToKeyboard();
  TextInput::getInstance().insertText("Hello, \u0639\u0644\u064a");

  Ref<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar-fill.png"));
  bar->setType(ProgressTimerType::Bar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(65);
  bar->setPosition({300, 290});
  scene_->addChild(bar);
  Ref<ProgressTimer> dial = ProgressTimer::create(Sprite::create("dial.png"));
  dial->setPercentage(70);
  dial->setPosition({410, 290});
  scene_->addChild(dial);

  Names names;
  Ref<TableView> table = TableView::create(&names, {150, 110});
  // Set before reloadData, which lays the rows out. Ten rows of 24 make 240 points in a view of
  // 110, so there is something to scroll.
  table->setVerticalFillOrder(TableFillOrder::TopDown);
  table->setPosition({245, 140});
  table->reloadData();
  scene_->addChild(table);
  table->setContentOffset({0, table->getContentOffset().y + 10});  // a row cut by the view's top edge

  Ref<ParticleSmoke> smoke = ParticleSmoke::create();
  // A fixed seed makes the smoke repeat from run to run, which the pixel check at the end relies
  // on.
  smoke->setRandomSeed(3);
  smoke->setPosition({420, 40});
  smoke->setScale(0.5f);
  scene_->addChild(smoke);
  // Four seconds let the smoke rise to the sampled point and bring the caret back to its visible
  // phase.
  run(4 * 60);

  const Image image = frame();
  const std::string path = ::testing::TempDir() + "widgets-mock-screen.png";
  ASSERT_TRUE(image.saveToFile(path));
  std::printf("mock screen: %s\n", path.c_str());
  // The view ends at y 250, and the row pushed up by 10 would reach 260 if it were not clipped.
  // The second point lies clear of the view and just above the progress bar, so it shows plain
  // background.
  EXPECT_EQ(at(image, 320, 255), at(image, 320, 300)) << "the table draws nothing above its view";
  EXPECT_TRUE(field->getCaret()->isVisible()) << "the caret, after an even number of blinks";
  const uint32_t puff = at(image, 420, 80);
  // The background's red is 24, so the smoke, 40 points above its emitter, must brighten it by
  // more than 20.
  EXPECT_GT(channel(puff, 24), 24 + 20) << "grey smoke above the emitter";
}

}  // namespace
}  // namespace engine
