#include "screens/menus/KRMInfoView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/LayerColor.h"

namespace dovrin {
namespace {

const engine::Color4B kClear{255, 255, 255, 0};
const engine::Color4B kBackdropColor{0, 0, 0, 0};
/// The screen's corner seen from the panel, so that the backdrop dims the whole screen.
constexpr engine::Vec2 kBackdropPosition{-KRMInfoView::kPosition.x, -KRMInfoView::kPosition.y};
constexpr float kPanelShift = 50;
constexpr engine::Vec2 kTitlePosition{-50, 130};
constexpr float kTitleSize = 16;
constexpr float kArabicTitleShrink = 8;
/// The about text is in English in both languages, so it keeps its Latin size.
constexpr float kTextSize = 11;
constexpr float kTextX = 40;
/// How far below the title the about text stands.
constexpr float kTextDrop = 140;

}  // namespace

engine::Ref<KRMInfoView> KRMInfoView::create() {
  engine::Ref<KRMInfoView> view(new KRMInfoView());
  return view->initWithController(nullptr, kClear, kWidth, kHeight) ? view : nullptr;
}

void KRMInfoView::buildView() {
  KRMBaseView::buildView();
  setContentSize({kWidth, kHeight});
  engine::Ref<engine::LayerColor> backdrop = engine::LayerColor::create(kBackdropColor, kWidth, kHeight);
  backdrop->setPosition(kBackdropPosition);
  backdrop->runAction(engine::FadeTo::create(kFadeSeconds, kBackdropOpacity));
  addChild(backdrop);
  if (engine::Ref<engine::Sprite> panel = createImageView(kPanelPicture)) {
    panel->setPosition({panel->getPositionX() + kPanelShift, panel->getPositionY()});
    addChild(panel);
  }
  title_ = engine::Ref<engine::Label>(
      addLabel(*this, TextId::Info, kTitlePosition, byLanguage(kTitleSize, kTitleSize - kArabicTitleShrink)));
  text_ = engine::Label::create(localizedText(TextId::About), kAppFont, kTextSize, {kTextWidth, 0},
                                engine::TextHAlignment::Left);
  text_->setColor(kLabelColor);
  text_->setPosition({kTextX, kTitlePosition.y - kTextDrop});
  addChild(text_);
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void KRMInfoView::closeInfo() { setVisible(false); }

bool KRMInfoView::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

void KRMInfoView::onTouchEnded(engine::Touch& /*touch*/) { closeInfo(); }

}  // namespace dovrin
