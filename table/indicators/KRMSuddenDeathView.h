// The sudden-death countdown: an hourglass and the time left in minutes and seconds, ticking once a second
// while the table runs it.
#pragma once

#include <string>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSuddenDeathView : public KRMAbstractView {
 public:
  static constexpr float kTickSeconds = 1.0f;

  static engine::Ref<KRMSuddenDeathView> create() { return engine::create<KRMSuddenDeathView>(); }
  using KRMAbstractView::init;
  bool init() override;
  ~KRMSuddenDeathView() override;

  /// Takes the time left from the table and shows it.
  void sync(int seconds);
  /// Starts the countdown afresh.
  void playCounting();
  void pauseCounting();
  bool isCounting() const;
  /// The countdown's tick: one second less.
  void decrementTime(float dt);
  /// "mm:ss", with no time below zero.
  void drawTime();
  /// Two digits, a leading "0" below 10.
  static std::string doubleDigits(int value);

  int getRemainingSeconds() const { return remainingSeconds_; }
  engine::Label* getTimeLabel() const { return timeLabel_.get(); }

 private:
  engine::Ref<engine::Sprite> icon_;
  engine::Ref<engine::Label> timeLabel_;
  int remainingSeconds_ = 0;
};

}  // namespace dovrin
