/*
 * Builds a static scene from computed textures and labels: the table goes in first, then the
 * titles, seats and side captions that lie on it. Each shape is a white mask worked out pixel by
 * pixel and tinted by its sprite, so one routine serves the table, the seat discs and the caption
 * chips. The table is sized from the window, while the rest sits at fixed points that suit a 480
 * by 320 layout.
 */
#include "foundation/startup/KRMBareStageView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

// Defined outside the unnamed namespace because the header forward-declares it in dovrin; inside,
// it would be a different type.
struct SideCaption {
  const char* english;
  const char* arabic;
};

namespace {

constexpr char kAppFont[] = "fonts/SecretOrigins Condensed BB.ttf";
constexpr engine::Size kTableInset{52, 48};
constexpr float kTableCorner = 28;
constexpr engine::Color3B kTableTop{24, 104, 74};
constexpr engine::Color3B kTableRim{11, 56, 40};
constexpr float kRimWidth = 5;
constexpr engine::Color3B kCaptionColour{226, 236, 230};

// The captions of the sides in the language of the locale; Arabic letters are large for their size.
constexpr SideCaption kRedCaption{"RED  seats 0 and 2", "الأحمر: المقعدان 0 و 2"};
constexpr SideCaption kBlueCaption{"BLUE  seats 1 and 3", "الأزرق: المقعدان 1 و 3"};
constexpr float kCaptionSize = 30;
constexpr float kArabicCaptionSize = 14;

/// Coverage of a pixel centre by a rounded rectangle of `size` with corner `radius`, all in pixels.
float roundedCoverage(float x, float y, float width, float height, float radius) {
  // How far the point lies beyond the nearer corner centre along x, or 0 between the centres. With
  // radius 10 and width 100, x = 0.5 gives 9.5 and x = 50 gives 0.
  const float dx = std::max({radius - x, x - (width - radius), 0.0f});
  const float dy = std::max({radius - y, y - (height - radius), 0.0f});
  const float outside = std::sqrt(dx * dx + dy * dy) - radius;
  // Turns the distance from the edge into a ramp one pixel wide, which smooths the curve: 0.25
  // inside gives 0.75, on the edge 0.5, half a pixel or more outside 0.
  return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

/// A white rounded rectangle in premultiplied pixels at the director's content scale; tinted by the
/// sprite that shows it. A corner of half the smaller side makes a disc.
engine::Ref<engine::Texture2D> roundedTexture(engine::Size points, float cornerPoints) {
  const float scale = engine::Director::getInstance().getContentScaleFactor();
  // Rounded up so that a fractional size keeps its last partial pixel: 21 points at scale 1.5 take
  // 32 pixels.
  const int width = static_cast<int>(std::ceil(points.width * scale));
  const int height = static_cast<int>(std::ceil(points.height * scale));
  engine::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float cover =
          roundedCoverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                          static_cast<float>(width), static_cast<float>(height), cornerPoints * scale);
      const auto level = static_cast<std::uint32_t>(std::lround(cover * 255));
      // Premultiplied white carries its coverage in all four channels, so half coverage gives 128
      // in each and the channel order makes no difference.
      image.setPixel(x, y, level << 24 | level << 16 | level << 8 | level);
    }
  }
  return engine::Texture2D::create(std::move(image));
}

engine::Ref<engine::Sprite> roundedSprite(engine::Size points, float corner, engine::Color3B colour) {
  engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithTexture(roundedTexture(points, corner));
  sprite->setColor(colour);
  return sprite;
}

engine::Ref<engine::Label> label(const std::string& text, float size, engine::Color3B colour) {
  engine::Ref<engine::Label> made = engine::Label::create(text, kAppFont, size);
  made->setColor(colour);
  return made;
}

}  // namespace

bool KRMBareStageView::init() {
  if (!engine::LayerColor::init(engine::Color4B(kFelt, 255))) return false;
  addTable();
  addTitles();
  for (int seat = 0; seat < kSeats; ++seat) addSeat(seat, kSeatPlaces[seat]);
  addSideCaption(kRedCaption, 0, {150, 78});
  addSideCaption(kBlueCaption, 1, {330, 78});
  return true;
}

engine::Color3B KRMBareStageView::sideColor(int seat) { return seat % 2 == 0 ? kRedSide : kBlueSide; }

void KRMBareStageView::addTable() {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  const engine::Size table{window.width - 2 * kTableInset.width, window.height - 2 * kTableInset.height};
  engine::Ref<engine::Sprite> rim = roundedSprite(table, kTableCorner, kTableRim);
  rim->setPosition(window.width / 2, window.height / 2);
  addChild(rim);
  const engine::Size top{table.width - 2 * kRimWidth, table.height - 2 * kRimWidth};
  // The corner shrinks with the inset, so both curves share a centre and the rim stays 5 points
  // wide round the corners. A 480 by 320 window gives a 376 by 224 rim and a 366 by 214 felt.
  engine::Ref<engine::Sprite> felt = roundedSprite(top, kTableCorner - kRimWidth, kTableTop);
  felt->setPosition(window.width / 2, window.height / 2);
  addChild(felt);
}

void KRMBareStageView::addTitles() {
  engine::Ref<engine::Label> title = label(kTitle, 120, engine::Color3B{255, 255, 255});
  title->setPosition(240, 196);
  addChild(title);
  engine::Ref<engine::Label> arabic = label(kArabicTitle, 40, engine::Color3B{250, 222, 140});
  arabic->setPosition(240, 128);
  addChild(arabic);
}

void KRMBareStageView::addSeat(int seat, engine::Vec2 at) {
  const float diameter = 2 * kSeatRadius;
  engine::Ref<engine::Sprite> disc = roundedSprite({diameter, diameter}, kSeatRadius, sideColor(seat));
  disc->setPosition(at);
  engine::Ref<engine::Label> number = label(std::to_string(seat), 44, engine::Color3B{255, 255, 255});
  // A child's position counts from its parent's corner, so the radius on both axes is the centre
  // of the disc.
  number->setPosition(kSeatRadius, kSeatRadius);
  disc->addChild(number);
  addChild(disc);
}

void KRMBareStageView::addSideCaption(const SideCaption& text, int seat, engine::Vec2 at) {
  constexpr engine::Size kChip{170, 26};
  engine::Ref<engine::Sprite> chip = roundedSprite(kChip, kChip.height / 2, sideColor(seat));
  chip->setPosition(at);
  // Read once while the chip is built, so a later language change needs a new view.
  const bool arabic = engine::Application::getCurrentLanguage() == engine::language::kArabic;
  engine::Ref<engine::Label> caption = arabic ? label(text.arabic, kArabicCaptionSize, kCaptionColour)
                                              : label(text.english, kCaptionSize, kCaptionColour);
  caption->setPosition(kChip.width / 2, kChip.height / 2);
  chip->addChild(caption);
  addChild(chip);
}

}  // namespace dovrin
