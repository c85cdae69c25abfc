/*
 * Builds the four hidden marks and hands them out by seat. The order in which they are added makes
 * a mark's index its seat number, and lookups rely on that.
 */
#include "table/indicators/KRMTableIndicators.h"

#include <array>

namespace dovrin {
namespace {

/// Where each seat's mark stands, from the middle of the table.
constexpr std::array<engine::Vec2, KRMTableIndicators::kSeats> kMarkPositions = {{
    {-20, -28},
    {48, -28},
    {55, 30},
    {-12, 30},
}};

}  // namespace

engine::Ref<KRMTableIndicators> KRMTableIndicators::newInstance() {
  engine::Ref<KRMTableIndicators> indicators = engine::create<KRMTableIndicators>();
  if (!indicators) return nullptr;
  for (int seat = 0; seat < kSeats; ++seat) {
    engine::Ref<KRMTableIndicator> mark = KRMTableIndicator::create();
    mark->setPosition(kMarkPositions[seat]);
    indicators->indicators_.push_back(mark);
    indicators->addChild(mark);
    mark->setSeat(seat);
    mark->setVisible(false);
  }
  return indicators;
}

bool KRMTableIndicators::init() { return KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0); }

void KRMTableIndicators::clearIndicators() {
  for (const engine::Ref<KRMTableIndicator>& mark : indicators_) {
    // The mark's insides are hidden too, so showing it again later does not by itself bring back
    // the old bid or suit picture.
    mark->hideContent();
    mark->setVisible(false);
  }
}

// The bound is the list's current size: with two marks set, seat 2 gives null.
KRMTableIndicator* KRMTableIndicators::getIndicator(int seat) const {
  return seat >= 0 && seat < static_cast<int>(indicators_.size()) ? indicators_[seat].get() : nullptr;
}

}  // namespace dovrin
