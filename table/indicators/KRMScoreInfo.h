// The score badge at the top of the table: the target score between the red side's and the blue side's
// totals.
#pragma once

#include <string>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMScoreInfo : public KRMAbstractView {
 public:
  static engine::Ref<KRMScoreInfo> create() { return engine::create<KRMScoreInfo>(); }
  using KRMAbstractView::init;
  bool init() override;

  void updateScoreInfo(const std::string& target, const std::string& red, const std::string& blue);
  /// The badge shows no names.
  void updateNamesInfo(const std::string& seat0, const std::string& seat1, const std::string& seat2,
                       const std::string& seat3);

  engine::Label* getTargetLabel() const { return targetLabel_.get(); }
  engine::Label* getRedLabel() const { return redLabel_.get(); }
  engine::Label* getBlueLabel() const { return blueLabel_.get(); }

 private:
  engine::Ref<engine::Sprite> badge_;
  engine::Ref<engine::Label> targetLabel_;
  engine::Ref<engine::Label> leftNameLabel_;
  engine::Ref<engine::Label> rightNameLabel_;
  engine::Ref<engine::Label> redLabel_;
  engine::Ref<engine::Label> blueLabel_;
};

}  // namespace dovrin
