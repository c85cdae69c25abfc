#include "screens/help/KRMHelpPopup.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {
namespace {

/// The window onto the rules, from the panel's bottom-left corner, and its size in shares of the popup's.
constexpr engine::Vec2 kViewPosition{30, 22};
constexpr float kViewWidthShare = 0.5f;
constexpr float kViewHeightShare = 0.6f;
/// The column of rules is as wide as its window, so that scrolling up and down never moves it sideways,
/// and this many times as high as the popup.
constexpr float kColumnHeightShare = 2.5f;

constexpr engine::Vec2 kTitlePosition{240, 270};
constexpr float kRuleX = 90;
constexpr float kRuleWidth = 180;
constexpr uint8_t kRuleOpacity = 204;

/// Each rule's middle in the column. The Arabic texts wrap to more lines, and their line spacing is
/// taller: each Arabic rule after the first stands lower than the English one.
struct Rule {
  TextId text;
  float englishY;
  float arabicY;
};
constexpr Rule kRules[] = {
    {TextId::HelpIntroduction, 720, 720}, {TextId::HelpBettingStage, 590, 595},
    {TextId::HelpBettingRules, 500, 505}, {TextId::HelpPlayingStage, 380, 385},
    {TextId::HelpPlayingRound, 230, 235}, {TextId::HelpScoring, 80, 85},
};

}  // namespace

engine::Ref<KRMHelpPopup> KRMHelpPopup::create(engine::Color4B color, float width, float height,
                                               KRMDovrinUILayer* delegate) {
  engine::Ref<KRMHelpPopup> popup(new KRMHelpPopup());
  return popup->initWithColor(color, width, height, delegate) ? popup : nullptr;
}

bool KRMHelpPopup::initWithColor(engine::Color4B color, float width, float height,
                                 KRMDovrinUILayer* delegate) {
  if (!KRMBasePopup::init(color, width, height)) return false;
  delegate_ = delegate;
  addScrollView(width, height);
  addTitle();
  addRules();
  // The column opens with its top at the window's top, where the first rule begins.
  scroll_->setContentOffset({0, scroll_->minContainerOffset().y});
  getCloseButton()->setTouchPriority(kInnerPriority);
  setTouchPriority(kTouchPriority);
  return true;
}

void KRMHelpPopup::addScrollView(float width, float height) {
  const engine::Size view{width * kViewWidthShare, height * kViewHeightShare};
  container_ =
      engine::LayerColor::create(engine::Color4B(255, 255, 0, 0), view.width, height * kColumnHeightShare);
  scroll_ = engine::ScrollView::create(view, container_);
  scroll_->setDirection(engine::ScrollDirection::Vertical);
  scroll_->setPosition(kViewPosition);
  scroll_->setTouchPriority(kInnerPriority);
  getPanel()->addChild(scroll_);
}

void KRMHelpPopup::addTitle() {
  engine::Label* title = getTitleLabel();
  title->setString(localizedText(TextId::HelpAndInfo));
  title->setDimensions({0, 0});
  title->setFontSize(byLanguage(kTitleSize, kArabicTitleSize));
  title->setHorizontalAlignment(engine::TextHAlignment::Left);
  title->setPosition(kTitlePosition);
}

void KRMHelpPopup::addRules() {
  rules_.clear();
  for (const Rule& rule : kRules) {
    engine::Ref<engine::Label> label =
        engine::Label::create(localizedText(rule.text), kAppFont, byLanguage(kRuleSize, kArabicRuleSize),
                              {kRuleWidth, 0}, engine::TextHAlignment::Center);
    label->setColor(kLabelColor);
    label->setOpacity(kRuleOpacity);
    label->setPosition({kRuleX, byLanguage(rule.englishY, rule.arabicY)});
    container_->addChild(label);
    rules_.push_back(label.get());
  }
}

void KRMHelpPopup::buttonHandler() {
  const engine::Ref<KRMHelpPopup> keep(this);
  const engine::Ref<KRMDovrinUILayer> root = delegate_.lock();
  if (!root) {
    removeFromParent(true);
    return;
  }
  root->setHelpPopup(nullptr);
  root->removePopup(this);
}

bool KRMHelpPopup::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

}  // namespace dovrin
