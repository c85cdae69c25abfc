// One slot of the trick column on the bidding bar: a small tile that may carry a number (a bid, or "P"
// for the pass slot) and takes the colour of the side that won the trick it stands for.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMScoreBarItem : public KRMAbstractView {
 public:
  /// The pass slot.
  static constexpr int kPass = -1;
  /// A slot without a number.
  static constexpr int kUnnumbered = -2;
  static constexpr const char* kNormal = "NormalBet.png";
  static constexpr const char* kRed = "RedBet.png";
  static constexpr const char* kBlue = "BlueBet.png";

  static engine::Ref<KRMScoreBarItem> create() { return engine::create<KRMScoreBarItem>(); }
  bool init() override;

  /// 1 and above shows the number, `kPass` shows "P"; anything else leaves the label as it is.
  void setValue(int value);
  int getDataValue() const { return dataValue_; }
  /// The number while it shows, `kUnnumbered` otherwise.
  int getValue() const;
  void setEnabled(bool enabled);
  bool getEnabled() const;
  void red();
  void blue();
  void normal();
  /// The picture the slot shows now.
  const char* getPicture() const { return picture_; }

  virtual engine::Label* getScore() const { return score_.get(); }
  virtual void setScore(engine::Ref<engine::Label> label);

 private:
  void show(const char* picture);

  int dataValue_ = kUnnumbered;
  const char* picture_ = kNormal;
  engine::Ref<engine::Sprite> slot_;
  engine::Ref<engine::Label> score_;
};

}  // namespace dovrin
