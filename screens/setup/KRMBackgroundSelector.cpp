/*
 * Shows a row of cards that the player drags or taps, with a gold frame marking the chosen one.
 * Touches only set how far the row still has to go, in remaining_; the scheduled ease turns that
 * into movement until the row rests. Two states must be kept apart: selected_ is the card nearest
 * the resting place, to which the row settles, while selectedIndex_ is the chosen card that
 * carries the mark. They differ after a tap on a distant card or a drag that ends on a locked one.
 * Choices are reported to the parent view.
 */
#include "screens/setup/KRMBackgroundSelector.h"

#include <cassert>
#include <cmath>
#include <string>

#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Touch.h"
#include "screens/setup/KRMBackgroundSelectorView.h"

namespace dovrin {
namespace {

constexpr const char* kMark = "Misc/framegold.png";
constexpr engine::Size kStripSize{450, 80};
constexpr int kStripZ = 1;
constexpr int kCardZ = 1;
// Higher than kCardZ, so the mark is drawn over the cards.
constexpr int kMarkZ = 100;
/// The first card and the mark stand this share of the window's width from its left edge.
constexpr float kFirstCardShare = 0.15f;
constexpr float kMarkDrop = 8;
constexpr float kCardGap = 30;
/// The mark sits this fraction of a card's height above its bottom edge.
constexpr float kMarkHeightDivisor = 2.6f;
constexpr const char* kEaseKey = "backgroundSelectorEase";

// Serves both the tap test and the search for the tapped card, which gives a finger some
// tolerance.
engine::Rect squareAround(engine::Vec2 point) {
  constexpr float half = KRMBackgroundSelector::kTapSquare / 2;
  return {point.x - half, point.y - half, KRMBackgroundSelector::kTapSquare,
          KRMBackgroundSelector::kTapSquare};
}

}  // namespace

bool KRMBackgroundSelector::init() {
  const engine::Size window = engine::Director::getInstance().getWinSize();
  if (!engine::LayerColor::init(engine::Color4B(255, 255, 255, 0), window.width, window.height)) return false;
  strip_ = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), kStripSize.width, kStripSize.height);
  addChild(strip_, kStripZ);
  // Provisional: setData replaces it with the first card's x.
  referenceX_ = window.width / 2;
  mark_ = engine::Sprite::create(kMark);
  if (!mark_) return false;
  mark_->setPosition({kFirstCardShare * window.width, window.height / 2 - kMarkDrop});
  // The mark is a child of the strip, like the cards, so that card positions can be used for it
  // directly.
  strip_->addChild(mark_, kMarkZ);
  setTouchPriority(TouchPriority::Table);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// May run only once, with a name for each thumb. The first card is centred at 0.15 of the window's
// width and its x becomes the resting place. In a window 480 wide, cards 60 wide start at 72 - 30
// = 42 and follow at 132 and 222.
void KRMBackgroundSelector::setData(const std::vector<std::string>& thumbs,
                                    const std::vector<std::string>& names,
                                    const engine::Dictionary* records) {
  assert(items_.empty() && thumbs.size() == names.size());
  const engine::Size window = engine::Director::getInstance().getWinSize();
  unlockedLimit_ = static_cast<int>(thumbs.size());
  int spacing = 0;
  for (std::size_t i = 0; i < thumbs.size(); ++i) {
    engine::Ref<KRMBackgroundSelectorElement> card =
        KRMBackgroundSelectorElement::create(thumbs[i], names[i], records);
    if (!card) return;
    // The tag equals the index in items_; choose and the lock checks depend on that.
    card->setTag(static_cast<int>(i));
    const engine::Size size = card->getContentSize();
    if (i == 0) {
      card->setPosition(
          {kFirstCardShare * window.width - size.width / 2, window.height / 2 - size.height / 2});
      referenceX_ = card->getPositionX();
      // The spacing is cut to a whole number: a width of 60.5 gives 90, not 90.5.
      spacing = static_cast<int>(size.width + kCardGap);
    } else {
      const KRMBackgroundSelectorElement& previous = *items_.back();
      card->setPosition({previous.getPositionX() + static_cast<float>(spacing), previous.getPositionY()});
      card->setPreviousElement(items_.back().get());
      items_.back()->setNextElement(card.get());
    }
    strip_->addChild(card, kCardZ);
    if (card->getTag() > unlockedLimit_) card->lockElement();
    items_.push_back(card);
  }
  if (items_.empty()) return;
  // Closes the links into a ring; a single card becomes its own neighbour.
  items_.back()->setNextElement(items_.front().get());
  items_.front()->setPreviousElement(items_.back().get());
  selected_ = items_.front().get();
  selected_->selected(true);
  report(*selected_);
  selectedIndex_ = 0;
  keepMarkOnSelected();
  settling_ = true;
  startUpdates();
}

// k is the last unlocked tag, inclusive: with k = 2, cards 0 to 2 stay open and card 3 onwards is
// locked. The choice goes back to the first card.
void KRMBackgroundSelector::setUnlockedIndex(int k) {
  unlockedLimit_ = k;
  for (const engine::Ref<KRMBackgroundSelectorElement>& card : items_) {
    if (card->getTag() > k) {
      card->lockElement();
    } else {
      report(*card);
    }
    card->selected(card.get() == items_.front().get());
  }
  if (items_.empty()) return;
  KRMBackgroundSelectorElement& first = *items_.front();
  selected_ = &first;
  // The loop has reported other unlocked cards, so the first is reported again to be the view's
  // latest.
  report(first);
  const double gap = referenceX_ - first.getPositionX();
  // Whole units are moved at once and the rest is left to ease. With the resting place at 42 and
  // the card at -48.5, the gap is 90.5: the move is 90, and 0.5 remains if the card lands at -48.5
  // + 90 = 41.5.
  first.moveX(std::trunc(gap));
  remaining_ = referenceX_ - first.getPositionX();
  selectedIndex_ = 0;
  keepMarkOnSelected();
  settling_ = true;
  startUpdates();
}

KRMBackgroundSelectorElement* KRMBackgroundSelector::getCenteredItem() const {
  KRMBackgroundSelectorElement* centred = nullptr;
  float best = 0;
  for (const engine::Ref<KRMBackgroundSelectorElement>& card : items_) {
    const float distance = std::abs(card->getPositionX() - referenceX_);
    // On a tie the later card wins: with the resting place at 42, cards at -3 and 87 are both 45
    // away and the second is returned. Without cards the result is null.
    if (!centred || distance <= best) {
      best = distance;
      centred = card.get();
    }
  }
  return centred;
}

bool KRMBackgroundSelector::ignoresTouches() const {
  const engine::Node* view = getParent();
  return view && !view->isVisible();
}

bool KRMBackgroundSelector::onTouchBegan(engine::Touch& touch) {
  // While the parent is hidden the touch is claimed but not tracked.
  if (ignoresTouches()) return true;
  // One finger at a time: a second touch is refused until the first is released.
  if (trackedTouch_ != kNoTouch) return false;
  const engine::Node* view = getParent();
  if (view && !engine::Rect({0, 0}, view->getContentSize()).contains(view->convertTouchToNodeSpace(touch))) {
    return false;
  }
  trackedTouch_ = touch.getId();
  start_ = strip_->convertTouchToNodeSpace(touch);
  lastX_ = start_.x;
  velocity_ = 0;
  selected_ = nullptr;
  startUpdates();
  // Keeps ease running while the finger is down. A finger held still would otherwise meet the
  // resting condition and stop the updates, and onTouchMoved does not start them again.
  settling_ = false;
  return true;
}

void KRMBackgroundSelector::onTouchMoved(engine::Touch& touch) {
  if (!isTracked(touch) || ignoresTouches()) return;
  const float x = strip_->convertTouchToNodeSpace(touch).x;
  // Replaces the distance instead of adding to it: a finger that goes from 100 to 112 asks for 12.
  remaining_ = x - lastX_;
  lastX_ = x;
  selected_ = getCenteredItem();
}

void KRMBackgroundSelector::onTouchEnded(engine::Touch& touch) {
  if (!isTracked(touch)) return;
  const engine::Vec2 end = strip_->convertTouchToNodeSpace(touch);
  // A touch is a tap when the squares around its start and end overlap, however far it wandered in
  // between.
  release(squareAround(end).intersects(squareAround(start_)), end);
}

// A cancelled touch is never a tap, but it settles the row and may choose a card as a drag does.
void KRMBackgroundSelector::onTouchCancelled(engine::Touch& touch) {
  if (!isTracked(touch)) return;
  release(false, strip_->convertTouchToNodeSpace(touch));
}

void KRMBackgroundSelector::release(bool wasTap, engine::Vec2 end) {
  // Cleared before the visibility check, so that a view hidden in mid-touch can still take the
  // next touch.
  trackedTouch_ = kNoTouch;
  if (ignoresTouches()) return;
  if (wasTap) tapAt(end);
  // After a tap too, the row settles on the card nearest the resting place, not on the tapped one;
  // the mark goes to the tapped card where it stands.
  selected_ = getCenteredItem();
  settling_ = true;
  if (!selected_) return;
  // A drag ends on the card it brings to the mark; a tap has chosen already.
  if (!wasTap && !selected_->isLocked()) choose(*selected_);
  remaining_ = referenceX_ - selected_->getPositionX();
  startUpdates();
}

void KRMBackgroundSelector::tapAt(engine::Vec2 end) {
  const engine::Rect square = squareAround(end);
  for (const engine::Ref<KRMBackgroundSelectorElement>& card : items_) {
    if (!card->boundingBox().intersects(square)) continue;
    if (card->isLocked()) {
      navigate(action::kLowerLevelSelected, {{"requiredLevel", std::to_string(card->getRequiredLevel())}});
    } else {
      choose(*card);
    }
    // Cards are tried in order and the first one touched takes the tap, even when the square
    // reaches its neighbour.
    return;
  }
}

void KRMBackgroundSelector::choose(KRMBackgroundSelectorElement& card) {
  // The old card is deselected first, so choosing the same card again leaves it selected.
  items_[static_cast<std::size_t>(selectedIndex_)]->selected(false);
  card.selected(true);
  selectedIndex_ = card.getTag();
  report(card);
  keepMarkOnSelected();
}

void KRMBackgroundSelector::report(KRMBackgroundSelectorElement& card) {
  // Under any other kind of parent, or none, the cast gives null and nothing is reported.
  if (auto* view = dynamic_cast<KRMBackgroundSelectorView*>(getParent())) view->itemSelected(card);
}

void KRMBackgroundSelector::startUpdates() {
  if (running_) return;
  running_ = true;
  schedule(kEaseKey, [this](float) { ease(); });
}

void KRMBackgroundSelector::stopUpdates() {
  unschedule(kEaseKey);
  running_ = false;
}

void KRMBackgroundSelector::cleanup() {
  engine::LayerColor::cleanup();
  // If this stayed true, startUpdates would return at once and ease would not be scheduled again.
  running_ = false;
}

void KRMBackgroundSelector::ease() {
  if (items_.empty()) {
    stopUpdates();
    return;
  }
  // Both values must be small: a row that passes the place at speed has little distance left but
  // must not stop there.
  if (selected_ && settling_ && std::abs(remaining_) < kSnapDistance && std::abs(velocity_) < kSnapDistance) {
    // Close enough: put the card exactly in place and rest, instead of creeping towards it for ever.
    selected_->moveX(referenceX_ - selected_->getPositionX());
    remaining_ = 0;
    velocity_ = 0;
    keepMarkOnSelected();
    stopUpdates();
    return;
  }
  // Speed moves towards the remaining distance, so the row starts and stops softly. Taking 0.1 for
  // kEasing as an example, 100 left at rest gives speed 10 and 90 left, then speed 18 and 72 left.
  velocity_ += (remaining_ - velocity_) * kEasing;
  items_.front()->moveX(velocity_);
  remaining_ -= velocity_;
  keepMarkOnSelected();
}

void KRMBackgroundSelector::keepMarkOnSelected() {
  if (items_.empty()) return;
  const KRMBackgroundSelectorElement& card = *items_[static_cast<std::size_t>(selectedIndex_)];
  const engine::Size size = card.getContentSize();
  // Adds half the width because a card's position is its left edge: a card at 42 that is 60 wide
  // puts the mark at 72.
  mark_->setPosition(
      {card.getPositionX() + size.width / 2, card.getPositionY() + size.height / kMarkHeightDivisor});
}

}  // namespace dovrin
