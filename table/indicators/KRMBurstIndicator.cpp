/*
 * Reveals a row of cards on a scheduler tick. init() builds the items once, hidden, and
 * drawBurst() refills them for each claim and starts the tick. One counter, shownCount_, measures
 * both the filling of the row and its pause before hiding.
 */
#include "table/indicators/KRMBurstIndicator.h"

#include <algorithm>

#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

constexpr const char* kRevealKey = "showNextCard";
constexpr std::array<engine::Vec2, KRMBurstIndicator::kItems> kItemPositions = {{
    {-10, 30},
    {30, 25},
    {-15, 5},
    {25, 0},
    {55, 15},
}};

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

bool KRMBurstIndicator::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  for (int i = 0; i < kItems; ++i) {
    items_[i] = KRMBurstItem::create(i);
    items_[i]->setPosition(kItemPositions[i]);
    items_[i]->setVisible(false);
    addChild(items_[i], 0, i);
  }
  return true;
}

// The scheduled callback holds a bare `this`, so it must be gone before the object is.
KRMBurstIndicator::~KRMBurstIndicator() { stopReveal(); }

void KRMBurstIndicator::drawBurst(const std::vector<std::string>& cards) {
  if (isRevealing() || cards.empty()) return;
  totalCount_ = std::min(static_cast<int>(cards.size()), kItems);
  setVisible(true);
  // A shorter claim than the last one must not show the last one's tail.
  for (const engine::Ref<KRMBurstItem>& item : items_) item->setVisible(false);
  // The cards are painted while still hidden; the tick only has to make them visible.
  for (int i = 0; i < totalCount_; ++i) items_[i]->drawPlayedCard(cards[i]);
  shownCount_ = 0;
  scheduler().schedule(
      this, kRevealKey, [this](float dt) { showNextCard(dt); }, kRevealInterval);
}

void KRMBurstIndicator::showNextCard(float /*dt*/) {
  if (shownCount_ < totalCount_) items_[shownCount_]->setVisible(true);
  // With 3 cards, ticks 1 to 3 show them, ticks 4 to 6 only wait, and tick 7 finds the counter at
  // 6 and hides the row.
  if (shownCount_ >= 2 * totalCount_) {
    stopReveal();
    setVisible(false);
  }
  ++shownCount_;
}

bool KRMBurstIndicator::isRevealing() const { return scheduler().isScheduled(this, kRevealKey); }

KRMBurstItem* KRMBurstIndicator::getItem(int index) const {
  return index >= 0 && index < kItems ? items_[index].get() : nullptr;
}

void KRMBurstIndicator::stopReveal() { scheduler().unschedule(this, kRevealKey); }

}  // namespace dovrin
