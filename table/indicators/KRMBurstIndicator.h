// The claim row: when a seat lays down the rest of its hand at once, up to five of those cards appear one
// by one, stay a moment and the row hides itself again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "table/indicators/KRMBurstItem.h"

namespace dovrin {

class KRMBurstIndicator : public KRMAbstractView {
 public:
  static constexpr int kItems = 5;
  static constexpr float kRevealInterval = 0.2f;

  static engine::Ref<KRMBurstIndicator> create() { return engine::create<KRMBurstIndicator>(); }
  using KRMAbstractView::init;
  bool init() override;
  ~KRMBurstIndicator() override;

  /// Starts revealing the first five cards; ignored while a reveal runs or for no cards.
  void drawBurst(const std::vector<std::string>& cards);
  /// The reveal's tick: shows the next card, and hides the row once it has stood as long as it filled.
  void showNextCard(float dt);
  bool isRevealing() const;

  KRMBurstItem* getItem(int index) const;
  int getShownCount() const { return shownCount_; }
  int getTotalCount() const { return totalCount_; }

 private:
  void stopReveal();

  int shownCount_ = 0;
  int totalCount_ = 0;
  std::array<engine::Ref<KRMBurstItem>, kItems> items_;
};

}  // namespace dovrin
