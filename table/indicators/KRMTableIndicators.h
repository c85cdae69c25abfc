// The four marks in the middle of the table, one per seat, that show each seat's bid and then the card it
// puts on the table in the current trick. The scene draws into them and clears them when a deal starts.
#pragma once

#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "table/indicators/KRMTableIndicator.h"

namespace dovrin {

class KRMTableIndicators : public KRMAbstractView {
 public:
  static constexpr int kSeats = 4;
  using Marks = std::vector<engine::Ref<KRMTableIndicator>>;

  /// The four marks, each at its seat's place and hidden.
  static engine::Ref<KRMTableIndicators> newInstance();
  static engine::Ref<KRMTableIndicators> create() { return newInstance(); }
  using KRMAbstractView::init;
  bool init() override;

  /// Hides every mark with its bid bubble and suit picture.
  void clearIndicators();

  /// The marks in seat order.
  const Marks& getIndicators() const { return indicators_; }
  void setIndicators(Marks marks) { indicators_ = std::move(marks); }
  /// The mark of a seat, or null outside 0..3.
  KRMTableIndicator* getIndicator(int seat) const;

 private:
  Marks indicators_;
};

}  // namespace dovrin
