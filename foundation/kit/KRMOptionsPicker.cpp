/*
 * Turns touches into the motion of a ring of labels. The touch handlers only choose the centred
 * item and record in remaining_ how far it has to go; a repeating tick does the moving, and the
 * whole ring follows the chosen item. A press starts the tick, each move gives it the finger's
 * latest shift, and a lift gives it the distance to the centre and sets settling_, which lets the
 * tick stop itself once the item is near enough.
 */
#include "foundation/kit/KRMOptionsPicker.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/sprites/Sprite.h"

namespace dovrin {
namespace {

constexpr const char* kScrollPanel = "SettingsPage/scroll_panel.png";
constexpr const char* kGloss = "ScrollPickerGloss.png";
constexpr const char* kNumberBackground = "SettingsPage/number_alpha.png";
constexpr const char* kHolder = "SettingsPage/scroll_panel_holder.png";
constexpr const char* kBorder = "SettingsPage/scroll_panel_border.png";
/// The frames and the strip behind the numbers are centred on the wheel, whatever their size.
constexpr engine::Vec2 kWheelCentre{KRMOptionsPicker::kSize.width / 2, KRMOptionsPicker::kSize.height / 2};
/// Options in Arabic letters are drawn smaller: the Arabic face is the larger one at a given size.
constexpr float kOptionSize = 20;
constexpr float kArabicOptionSize = 12.5f;
constexpr int kHolderZ = 0;
constexpr int kRingZ = 1;
constexpr int kBorderZ = 3;
constexpr const char* kTickKey = "optionsPickerTick";
/// Farther than any item can be from the centre.
constexpr int kFarAway = 10000;

/// Puts a layer, placed by its corner, so that its middle is on `centre`.
void centreOn(engine::Node& layer, engine::Vec2 centre) {
  const engine::Size size = layer.getContentSize();
  layer.setPosition({centre.x - size.width / 2, centre.y - size.height / 2});
}

/// Whether the text has a letter of the Arabic block (its UTF-8 lead bytes are 0xd8 to 0xdb).
bool hasArabicLetters(std::string_view text) {
  // Looking at single bytes is enough, since UTF-8 continuation bytes run from 0x80 to 0xbf and
  // cannot match. The cast matters where char is signed: 0xd8 would otherwise compare as -40.
  return std::ranges::any_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xd8 && byte <= 0xdb;
  });
}

}  // namespace

engine::Ref<engine::Node> getImageView(std::string_view name) {
  engine::Ref<engine::Sprite> picture = engine::Sprite::create(name);
  engine::Ref<engine::Layer> layer = engine::Layer::create();
  if (!picture || !layer) return nullptr;
  const engine::Size size = picture->getContentSize();
  layer->setContentSize(size);
  picture->setPosition({size.width / 2, size.height / 2});
  layer->addChild(picture);
  return layer;
}

// KRMOptionItem

engine::Ref<KRMOptionItem> KRMOptionItem::create(std::string_view text, std::string_view font, float size,
                                                 engine::Size dimensions, engine::TextHAlignment alignment) {
  engine::Ref<KRMOptionItem> item(new KRMOptionItem());
  if (!item->init(text, font, size, dimensions, alignment, engine::TextVAlignment::Center)) return nullptr;
  return item;
}

// Follows the links in the direction of dx until it meets start or a missing link. The test comes
// after the move, so an item passed as its own start is still moved, and a closed ring is shifted
// exactly once round.
void KRMOptionItem::moveXWithStartTarget(double dx, KRMOptionItem* start) {
  KRMOptionItem* item = this;
  do {
    item->setPositionX(static_cast<float>(item->getPositionX() + dx));
    item = dx > 0 ? item->next_ : item->previous_;
  } while (item && item != start);
}

// Keeps an item waiting on the side the ring is coming from. With six items at 35, 105 and so on
// to 385, moving the one at 105 by 10 shifts all of them, then takes the last from 395 to -25,
// just left of its neighbour at 45. Only one item is carried over per call.
void KRMOptionItem::moveX(double dx) {
  moveXWithStartTarget(dx, this);
  if (dx > 0) {
    if (previous_) previous_->updatePrevItem();
  } else if (next_) {
    next_->updateNextItem();
  }
}

void KRMOptionItem::updatePrevItem() {
  if (previous_) previous_->setPosition({getPositionX() - getContentSize().width, getPositionY()});
}

void KRMOptionItem::updateNextItem() {
  if (next_) next_->setPosition({getPositionX() + getContentSize().width, getPositionY()});
}

// KRMOptionsPickerContentView

engine::Ref<KRMOptionsPickerContentView> KRMOptionsPickerContentView::create(engine::Color4B color,
                                                                             float width, float height) {
  engine::Ref<KRMOptionsPickerContentView> view(new KRMOptionsPickerContentView());
  return view->init(color, width, height) ? view : nullptr;
}

void KRMOptionsPickerContentView::setScissorRect(engine::Rect rect) {
  scissor_ = rect;
  setClipsChildren(rect.size.width > 0 && rect.size.height > 0);
}

// KRMOptionsPicker

bool KRMOptionsPicker::init() {
  if (!engine::LayerColor::init()) return false;
  setContentSize(kSize);
  content_ = KRMOptionsPickerContentView::create(engine::Color4B(255, 0, 0, 0), kSize.width, kSize.height);
  addImages();
  setTouchPriority(TouchPriority::Table);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return content_ != nullptr;
}

void KRMOptionsPicker::addImages() {
  scrollPanel_ = getImageView(kScrollPanel);
  gloss_ = getImageView(kGloss);
  numberBackground_ = getImageView(kNumberBackground);
  if (!scrollPanel_ || !numberBackground_) return;
  addChild(scrollPanel_);
  scrollPanel_->setVisible(false);
  addChild(content_, kRingZ);
  centreOn(*scrollPanel_, kWheelCentre);
  centreOn(*numberBackground_, kWheelCentre);
  for (const auto& [name, z] : {std::pair{kHolder, kHolderZ}, std::pair{kBorder, kBorderZ}}) {
    if (engine::Ref<engine::Node> frame = getImageView(name)) {
      centreOn(*frame, kWheelCentre);
      addChild(frame, z);
    }
  }
  // Over the holder and under the ring, so that it marks the centre without hiding the option there.
  addChild(numberBackground_, kHolderZ);
}

// Doubling gives the ring items to spare outside the window: three options alone would be 210
// wide, the same as the wheel. Tags count through the doubled ring, so with three options the
// items tagged 1 and 4 show the same text.
void KRMOptionsPicker::setData(const std::vector<std::string>& options) {
  assert(!options.empty());
  std::vector<std::string> ring = options;
  ring.insert(ring.end(), options.begin(), options.end());
  setDataArray(ring);
}

void KRMOptionsPicker::setDataArray(const std::vector<std::string>& options) {
  assert(options.size() >= 2);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const float size = isArabic() && hasArabicLetters(options[i]) ? kArabicOptionSize : kOptionSize;
    engine::Ref<KRMOptionItem> item =
        KRMOptionItem::create("", kAppFont, size, kItemSize, engine::TextHAlignment::Center);
    item->setColor(kLabelColor);
    item->setString(options[i]);
    item->setTag(static_cast<int>(i));
    // The first middle is at 35 and the second at 105, which is kCentreX, so the second option
    // starts out centred.
    const float x = i == 0 ? kItemSize.width / 2 : items_.back()->getPositionX() + kItemSize.width;
    item->setPosition({x, kSize.height / 2});
    if (!items_.empty()) {
      item->setPreviousItem(items_.back().get());
      items_.back()->setNextItem(item.get());
    }
    items_.push_back(item);
    content_->addChild(item, 1);
  }
  items_.front()->setPreviousItem(items_.back().get());
  items_.front()->setNextItem(items_[1].get());
  items_.back()->setNextItem(items_.front().get());
}

void KRMOptionsPicker::setPosition(engine::Vec2 point) {
  engine::Node::setPosition(point);
  // The window runs from 15 to 192 in the content view's space, wherever the picker stands. A
  // rectangle set through setScissorRect therefore lasts only until the next call of this method.
  content_->setScissorRect({{kRim, 0}, {kSize.width - 2 * kRim - 3, kSize.height}});
}

void KRMOptionsPicker::setScissorRect(engine::Rect rect) { content_->setScissorRect(rect); }

KRMOptionItem* KRMOptionsPicker::getCenteredItem() const {
  KRMOptionItem* centred = nullptr;
  int best = kFarAway;
  for (const engine::Ref<KRMOptionItem>& item : items_) {
    // The cast drops the fraction and <= lets the later item win a tie: items at 70 and 140 are
    // both 35 away, and the one at 140 is chosen. An empty ring gives null.
    const int distance = std::abs(static_cast<int>(item->getPositionX() - kCentreX));
    if (distance <= best) {
      best = distance;
      centred = item.get();
    }
  }
  return centred;
}

bool KRMOptionsPicker::onTouchBegan(engine::Touch& touch) {
  const engine::Vec2 point = content_->convertTouchToNodeSpace(touch);
  touchStart_ = point;
  const engine::Size size = content_->getContentSize();
  if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) return false;
  lastTouchX_ = point.x;
  step_ = 0;
  // With no chosen item the tick rests until the finger moves or lifts; both set remaining_ along
  // with selected_, so no old distance is used.
  selected_ = nullptr;
  if (!scheduled_) {
    schedule(
        kTickKey, [this](float) { tick(); }, kTickSeconds);
    scheduled_ = true;
  }
  settling_ = false;
  return true;
}

void KRMOptionsPicker::onTouchMoved(engine::Touch& touch) {
  const engine::Vec2 point = content_->convertTouchToNodeSpace(touch);
  previousTouchX_ = lastTouchX_;
  selected_ = getCenteredItem();
  remaining_ = point.x - lastTouchX_;
  lastTouchX_ = point.x;
}

void KRMOptionsPicker::onTouchEnded(engine::Touch& /*touch*/) {
  selected_ = getCenteredItem();
  if (!selected_) return;
  // An item at 90 has 15 to go. The choice is made here although the wheel is still moving, so the
  // responder can already read it through getSelectedItem.
  remaining_ = kCentreX - selected_->getPositionX();
  settling_ = true;
  const engine::Ref<engine::Object> keep = responder_.hold();
  if (KRMOptionsPickerResponder* responder = responder_.get()) {
    engine::log("OnOptionDelegate Called 1");
    responder->onOptionChange();
    engine::log("OnOptionDelegate Called 2");
  }
}

/// Eases the ring towards where the finger went, or onto the centre once it has lifted, and stops there.
void KRMOptionsPicker::tick() {
  if (!selected_) return;
  const double offCentre = kCentreX - selected_->getPositionX();
  if (settling_ && std::abs(offCentre) < kSnapDistance) {
    selected_->moveX(offCentre);
    // moveX rounds to float, so the exact centre is written afterwards.
    selected_->setPositionX(static_cast<float>(kCentreX));
    unschedule(kTickKey);
    scheduled_ = false;
    return;
  }
  // step_ keeps part of its speed, so the ring can run past its goal and swing back: with 10 left
  // and no speed, the steps are 2, 3.2, 3.52 and 3.072, which leaves -1.792.
  step_ += (remaining_ - step_) * kEasing;
  selected_->moveX(step_);
  remaining_ -= step_;
}

}  // namespace dovrin
