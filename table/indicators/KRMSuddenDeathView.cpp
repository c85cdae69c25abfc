#include "table/indicators/KRMSuddenDeathView.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/kit/AppFont.h"

namespace dovrin {
namespace {

constexpr const char* kIcon = "SuddenDeathIcon.png";
constexpr const char* kTickKey = "decrementTime";
constexpr float kTimeSize = 14;
constexpr int kSecondsPerMinute = 60;
/// The hourglass stands left of the middle and the time starts just right of it, so that the pair is
/// centred on the view's place.
constexpr engine::Vec2 kIconAt{-16, 0};
constexpr engine::Vec2 kTimeAt{0, 0};
/// A dark pane behind the pair keeps the time readable over the bright lamps of the backgrounds.
const engine::Color4B kPaneColor{20, 16, 28, 150};
constexpr engine::Size kPaneSize{64, 24};
constexpr float kPaneLeftOfMiddle = 34;

}  // namespace

bool KRMSuddenDeathView::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  engine::Ref<engine::LayerColor> pane =
      engine::LayerColor::create(kPaneColor, kPaneSize.width, kPaneSize.height);
  pane->setPosition({-kPaneLeftOfMiddle, -kPaneSize.height / 2});
  addChild(pane);
  icon_ = createImageView(kIcon);
  if (!icon_) return false;
  icon_->setPosition(kIconAt);
  addChild(icon_);
  timeLabel_ = engine::Label::create("", kAppFont, kTimeSize, {}, engine::TextHAlignment::Left);
  timeLabel_->setColor(kLabelColor);
  timeLabel_->setAnchorPoint({0, 0.5f});
  timeLabel_->setPosition(kTimeAt);
  addChild(timeLabel_);
  drawTime();
  return true;
}

KRMSuddenDeathView::~KRMSuddenDeathView() { pauseCounting(); }

void KRMSuddenDeathView::sync(int seconds) {
  remainingSeconds_ = seconds;
  drawTime();
}

void KRMSuddenDeathView::playCounting() {
  pauseCounting();
  schedule(
      kTickKey, [this](float dt) { decrementTime(dt); }, kTickSeconds);
}

void KRMSuddenDeathView::pauseCounting() { unschedule(kTickKey); }

bool KRMSuddenDeathView::isCounting() const { return isScheduled(kTickKey); }

void KRMSuddenDeathView::decrementTime(float /*dt*/) {
  remainingSeconds_ -= 1;
  drawTime();
}

void KRMSuddenDeathView::drawTime() {
  remainingSeconds_ = std::max(remainingSeconds_, 0);
  timeLabel_->setString(doubleDigits(remainingSeconds_ / kSecondsPerMinute) + ":" +
                        doubleDigits(remainingSeconds_ % kSecondsPerMinute));
}

std::string KRMSuddenDeathView::doubleDigits(int value) { return fmt::format("{:02d}", value); }

}  // namespace dovrin
