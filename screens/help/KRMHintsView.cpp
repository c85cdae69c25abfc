/*
 * Builds a first-time tip as a bubble picture with a text label over it, looking both up by kind
 * in one table. A kind missing from the table keeps the default bubble and shows the text given at
 * creation. The children are made in buildView, so enableClose, which places the close button from
 * the finished bubble, has to come after it. Taps from the backdrop, the close button and raw
 * touches all end in backTapInside, which does nothing but log until closing is enabled, then
 * resumes the director and posts the stored action.
 */
#include "screens/help/KRMHintsView.h"

#include <cmath>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

constexpr const char* kSimpleTip = "hintsBG/simpleTip.png";
constexpr const char* kSideTip = "hintsBG/sideTip.png";
// Serves both the bubble and the text when the kind has no entry in the table.
constexpr engine::Vec2 kDefaultPlace{240, 160};
const engine::Color4B kClear{0, 0, 0, 0};
const engine::Color4B kTipLayerColor{0, 0, 100, 0};
constexpr engine::Color3B kTextColor{0, 0, 0};

/// One kind of tip: its texts, its bubble, the bubble's scale (negative mirrors it, turning its tail the
/// other way) and where the bubble and the text stand.
struct Tip {
  int type;
  const char* english;
  const char* arabic;
  const char* picture;
  engine::Vec2 scale;
  engine::Vec2 at;
  engine::Vec2 textAt;
};

// The scale applies to the bubble sprite alone; the text is a separate label on tipLayer_, so a
// mirrored bubble still has readable text. Kind 3, flipped both ways, sets its text 10 points
// below the bubble's middle (170 against 180), while kind 4, mirrored only sideways, sets it 10
// above. An entry for kNoType would replace the caller's text in tips that rely on it.
constexpr Tip kTips[] = {
    {1,
     "Select a friend to view their profile.",
     "حدد أحد الأصدقاء لمشاهدة ملفهم الشخصي.",
     kSimpleTip,
     {1, 0.4f},
     {240, 115},
     {240, 115}},
    {2,
     "Add a friend to start playing with them.",
     "إضافة صديق لبدء اللعب معهم.",
     kSimpleTip,
     {1, 0.4f},
     {175, 115},
     {175, 115}},
    {3,
     "Grape Leaves are the main game currency and are used to create and join games. Your XP determines your "
     "level and rank.",
     "ورق عنب هي لعبة العملة الرئيسية ويتم استخدامها لإنشاء والانضمام الألعاب. يحدد XP الخاص مستواك ورتبة.",
     kSimpleTip,
     {-1, -1},
     {215, 180},
     {215, 170}},
    {4,
     "Welcome to your first online Dovrin game. You can wait for players to join or tap the seat labels to "
     "add "
     "ORVEK.",
     "مرحبا بكم في أول اللعبة دوفرين على الانترنت. يمكنك الانتظار للاعبين للانضمام أو الاستفادة التسميات "
     "مقعد "
     "لإضافة ORVEK.",
     kSimpleTip,
     {-1, 1},
     {260, 180},
     {260, 190}},
    {5,
     "The tricks bar shows how many tricks (2okool) you have won, the bid amount and the Dovrin",
     "يعرض شريط الحيل كيف العديد من الحيل (2okool) التي فزت بها، ومبلغ العطاء ودوفرين",
     kSideTip,
     {1, 0.75f},
     {260, 160},
     {260, 165}},
    {6,
     "Swipe your finger to select a card. Tap the card button to play.",
     "انتقد إصبعك لتحديد بطاقة. اضغط على زر بطاقة للعب.",
     kSimpleTip,
     {1, 0.65f},
     {260, 130},
     {260, 135}},
    {7,
     "Use this menu to invite friends and access game features",
     "استخدام هذه القائمة لدعوة الأصدقاء وميزات لعبة الوصول",
     kSideTip,
     {-1, 0.75f},
     {210, 160},
     {210, 160}},
    {8,
     "You are about to create your first online game. As the host of this game, you will have full control "
     "on "
     "adding users, kicking users and selecting game settings.",
     "كنت على وشك إنشاء أول لعبة على الانترنت. بوصفها البلد المضيف لهذه اللعبة، سيكون لديك السيطرة الكاملة "
     "على "
     "إضافة المستخدمين، والركل مستخدمين واختيار إعدادات اللعبة.",
     KRMHintsView::kDefaultTip,
     {1, 1},
     {240, 160},
     {240, 160}},
    {9,
     "Welcome to your first offline game. Offline games are a good way to practice as your score is not "
     "counted towards your Online score. Can you beat ORVEK?",
     "مرحبا بكم في أول متواجد حاليا اللعبة. الألعاب حاليا هي وسيلة جيدة لممارسة كما لا تحسب درجاتك نحو "
     "درجاتك "
     "على الانترنت. يمكنك تغلب ORVEK؟",
     KRMHintsView::kDefaultTip,
     {1, 1},
     {240, 160},
     {240, 160}},
    {10,
     "Welcome to the Dovrin community! Tips like this will appear through out the app to guide you. Use the "
     "support button in the settings menu to contact us for help or feedback. Enjoy the game!",
     "مرحبا بكم في المجتمع دوفرين! سوف نصائح من هذا القبيل تظهر من خلال الخروج من التطبيق لإرشادك. استخدم زر "
     "الدعم في قائمة الإعدادات في الاتصال بنا للحصول على مساعدة أو ردود الفعل. تتمتع اللعبة!",
     KRMHintsView::kDefaultTip,
     {1, 1.25f},
     {240, 160},
     {240, 160}},
};

// The first match wins, so each kind needs a number of its own; null means the caller falls back
// to the defaults.
const Tip* findTip(int type) {
  for (const Tip& tip : kTips) {
    if (tip.type == type) return &tip;
  }
  return nullptr;
}

}  // namespace

engine::Ref<KRMHintsView> KRMHintsView::create(int type, std::string_view text) {
  engine::Ref<KRMHintsView> view(new KRMHintsView());
  return view->initWithType(type, text) ? view : nullptr;
}

bool KRMHintsView::initWithType(int type, std::string_view text) {
  // The kind and text are stored ahead of the base set-up because buildView reads both.
  type_ = type;
  givenText_ = text;
  // The view itself has no size; touches are still claimed, as onTouchBegan tests visibility and
  // not position.
  if (!initWithColor(kClear, 0, 0)) return false;
  closeEnabled_ = false;
  setTouchPriority(TouchPriority::Popup);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// The callback is held by buttons that the view itself owns, so a strong reference here would form
// a cycle and keep the view alive. The lock also turns a tap that comes after the view is gone
// into a no-op.
KRMButton::Callback KRMHintsView::tapHandler() {
  return [view = engine::WeakRef<KRMHintsView>(this)](engine::MenuItem*) {
    if (engine::Ref<KRMHintsView> alive = view.lock()) alive->backTapInside();
  };
}

void KRMHintsView::buildView() {
  KRMBaseView::buildView();
  backdrop_ = KRMButton::buttonWithNormalImage(kBackdrop, kBackdrop, tapHandler());
  // The backdrop may be missing, and the tip then works without it, since onTouchBegan leads to
  // the same handler.
  if (backdrop_) {
    backdrop_->setOpacity(0);
    addChild(backdrop_);
  }
  tip_ = engine::Sprite::create(kDefaultTip);
  tip_->setPosition(kDefaultPlace);
  addChild(tip_);
  tipLayer_ = engine::LayerColor::create(kTipLayerColor, kWidth, kHeight);
  addChild(tipLayer_);
  close_ =
      KRMButton::buttonWithNormalImage(kCloseButton, kCloseButton, tapHandler(), TouchPriority::PopupButtons);
  close_->setVisible(false);
  tipLayer_->addChild(close_);
  // The bubble gets its picture and scale before the text is made, because buildText takes its
  // wrapping width from the scaled bubble.
  buildTip();
  buildText();
}

void KRMHintsView::buildTip() {
  const Tip* tip = findTip(type_);
  if (tip == nullptr) return;
  setImageFor(*tip_, tip->picture);
  tip_->setScale(tip->scale.x, tip->scale.y);
  tip_->setPosition(tip->at);
}

void KRMHintsView::buildText() {
  const Tip* tip = findTip(type_);
  const std::string text = tip ? byLanguage<std::string>(tip->english, tip->arabic) : givenText_;
  // A mirrored bubble has a negative scale, so the size is taken without its sign: a picture 300
  // wide at scale -1 gives a text width of 300 - 60 = 240.
  const float width = std::abs(tip_->boundingBox().size.width) - kTextMargin;
  text_ = engine::Label::create(text, kAppFont, byLanguage(kTextSize, kArabicTextSize), {width, 0},
                                engine::TextHAlignment::Left);
  text_->setColor(kTextColor);
  text_->setPosition(tip ? tip->textAt : kDefaultPlace);
  tipLayer_->addChild(text_);
}

void KRMHintsView::enableClose(std::string_view /*text*/, std::string_view action) {
  closeEnabled_ = true;
  // The box already includes the kind's scale. It is measured in the view's coordinates and used
  // in tipLayer_'s, which agree while that layer stays unmoved and at scale 1.
  const engine::Rect box = tip_->boundingBox();
  close_->setPosition({box.maxX(), box.maxY()});
  close_->setVisible(true);
  closeAction_ = action;
}

void KRMHintsView::backTapInside() {
  if (!closeEnabled_) {
    engine::log("Close is disabled ");
    return;
  }
  engine::log("Close is Enabled {}", closeAction_);
  // The director runs again before the action is posted. The tip doesn't hide itself here; that is
  // left to whoever handles the action.
  engine::Director::getInstance().resume();
  navigate(closeAction_);
}

void KRMHintsView::closePopup(engine::Node* node) {
  // Resuming comes before the null check, so a call without a node still lets the director run.
  engine::Director::getInstance().resume();
  if (node == nullptr) return;
  // Removal from the parent may drop the last other reference, so this one keeps the node alive
  // until the function returns.
  const engine::Ref<engine::Node> keep(node);
  node->setVisible(false);
  node->removeFromParent(true);
}

void KRMHintsView::animateIn() {
  tipLayer_->setScale(1);
  if (backdrop_) backdrop_->setOpacity(0);
}

/// Every touch on a shown tip is its own; closing or not, nothing under it sees the touch.
bool KRMHintsView::onTouchBegan(engine::Touch& /*touch*/) {
  // A hidden tip lets the touch through to what lies below.
  if (!isVisible()) return false;
  backTapInside();
  return true;
}

}  // namespace dovrin
