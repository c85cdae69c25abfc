#include "screens/help/KRMHowToPlayView.h"

#include <algorithm>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kTitlePosition{240, 290};
constexpr float kTitleWidth = 400;
constexpr float kRuleWidth = 420;
constexpr uint8_t kRuleOpacity = 204;

/// The column is as wide as the window, so that scrolling up and down never moves it sideways; each rule
/// is centred 250 points from the left edge. Its top stands this far above the first rule, however tall the
/// language draws it, so that the screen opens on the rules right under the title.
constexpr engine::Size kColumnSize{KRMHowToPlayView::kViewSize.width, 1088};
constexpr float kColumnTopMargin = 10;
constexpr float kRuleX = 250;

struct Rule {
  TextId text;
  float y;  // of the rule's middle, in the column
};
constexpr Rule kRules[] = {
    {TextId::HelpIntroduction, 950}, {TextId::HelpBettingStage, 770}, {TextId::HelpBettingRules, 650},
    {TextId::HelpPlayingStage, 500}, {TextId::HelpPlayingRound, 300}, {TextId::HelpScoring, 110},
};

constexpr const char* kBackNormal = "BackNormal.png";
constexpr const char* kBackPressed = "BackTouched.png";
constexpr engine::Size kBackArea{83, 32};
/// The back button keeps this far inside the window's top-left corner.
constexpr float kBackMargin = 5;

float sized(float english) { return byLanguage(english, english - KRMHowToPlayView::kArabicShrink); }

}  // namespace

void KRMHowToPlayView::buildView() {
  KRMBaseView::buildView();
  addTitle();
  addScrollView(makeRules());
  addBackButton();
}

void KRMHowToPlayView::registerEvents() {
  if (back_) registerButtonEventNotifName(*back_, action::kBack);
}

void KRMHowToPlayView::addTitle() {
  engine::Ref<engine::Label> title =
      engine::Label::create(localizedText(TextId::HowToPlay), kAppFont, sized(kTitleSize), {kTitleWidth, 0},
                            engine::TextHAlignment::Center);
  title->setColor(kLabelColor);
  title->setPosition(kTitlePosition);
  getContentLayer()->addChild(title);
}

engine::Ref<engine::LayerColor> KRMHowToPlayView::makeRules() {
  engine::Ref<engine::LayerColor> column =
      engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), kColumnSize.width, kColumnSize.height);
  rules_.clear();
  for (const Rule& rule : kRules) {
    engine::Ref<engine::Label> label =
        engine::Label::create(localizedText(rule.text), kAppFont, byLanguage(kRuleSize, kArabicRuleSize),
                              {kRuleWidth, 0}, engine::TextHAlignment::Left);
    label->setColor(kLabelColor);
    label->setOpacity(kRuleOpacity);
    label->setPosition({kRuleX, rule.y});
    column->addChild(label);
    rules_.push_back(label.get());
  }
  const engine::Rect first = rules_.front()->boundingBox();
  column->setContentSize({kColumnSize.width, std::min(kColumnSize.height, first.maxY() + kColumnTopMargin)});
  return column;
}

/// The first rule shows at the top of the window; scrolling down reaches the last.
void KRMHowToPlayView::addScrollView(const engine::Ref<engine::LayerColor>& container) {
  scroll_ = engine::ScrollView::create(kViewSize, container);
  scroll_->setDirection(engine::ScrollDirection::Vertical);
  scroll_->setContentSize(container->getContentSize());
  scroll_->setPosition(kViewPosition);
  scroll_->setDelegate(this);
  scroll_->setContentOffset({0, scroll_->minContainerOffset().y});
  getContentLayer()->addChild(scroll_);
}

void KRMHowToPlayView::addBackButton() {
  engine::Ref<engine::Label> caption =
      engine::Label::create("", kAppFont, sized(kBackCaptionSize), {}, engine::TextHAlignment::Center,
                            engine::TextVAlignment::Center);
  back_ = createUIButtonView(kBackNormal, kBackPressed, caption, localizedText(TextId::Back), kBackArea,
                             actionHandler());
  if (!back_) return;
  back_->setPosition({kBackMargin + kBackArea.width / 2, kHeight - kBackArea.height / 2 - kBackMargin});
  getContentLayer()->addChild(back_);
}

}  // namespace dovrin
