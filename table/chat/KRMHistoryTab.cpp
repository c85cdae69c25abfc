/*
 * Builds the strip out of a background, two text lines and four small card marks, and keeps it up
 * to date. Chat goes through addSystemMessage like an announcement, so both share the same two
 * lines and push each other out. The card marks are painted one by one through drawPlayedCard and
 * hidden together by clearIndicators. The labels and marks are made in init, which must have
 * succeeded before the other methods run.
 */
#include "table/chat/KRMHistoryTab.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "table/chat/ChatText.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/indicators/CardMark.h"

namespace dovrin {
namespace {

constexpr float kLineWidth = 300;
/// Each line's size follows its script, since the face does: Arabic letters stand larger at one size.
constexpr float kLatinLineSize = 18;
constexpr float kArabicLineSize = 8;
/// The background's centre stands this far up its height, so that the strip's foot hangs below the edge.
constexpr float kBackgroundRise = 0.58f;
// Indexed by seat: a square 34 units wide, with seats 0 and 1 in the lower row and 2 and 3 above,
// running round the square so that neighbouring seats stand side by side.
constexpr engine::Vec2 kItemPositions[KRMHistoryTab::kSeats] = {{385, 20}, {419, 20}, {419, 54}, {385, 54}};

constexpr engine::Vec2 kSuitStart{8, 0};
constexpr engine::Vec2 kSuitShown{7, 4};
constexpr engine::Vec2 kRankShown{-1, 1};

}  // namespace

bool KRMHistoryItem::init(engine::Color4B color, float width, float height) {
  if (!KRMAbstractView::init(color, width, height)) return false;
  setContentSize({0, 0});
  suit_ = engine::Sprite::create();
  suit_->setPosition(kSuitStart);
  // Hidden because the sprite has no picture until the first card is drawn.
  suit_->setVisible(false);
  addChild(suit_);
  rank_ = engine::Label::create("", kAppFont, kRankSize);
  addChild(rank_);
  return true;
}

// Shows the suit but not the item itself: after clearIndicators the caller also has to make the
// item visible again.
void KRMHistoryItem::drawPlayedCard(const std::string& card) {
  if (card.empty()) return;
  CardMark::of(card).paint(*suit_, *rank_);
  suit_->setScale(kSuitScale);
  suit_->setVisible(true);
  suit_->setPosition(kSuitShown);
  rank_->setPosition(kRankShown);
}

bool KRMHistoryTab::init(engine::Color4B color, float width, float height) {
  if (!KRMAbstractView::init(color, width, height)) return false;
  setContentSize({0, 0});
  engine::Ref<engine::Sprite> background =
      engine::Sprite::create(localizedImagePath(ImageId::HistoryBottomArea));
  if (background) {
    const engine::Size size = background->getContentSize();
    background->setPosition({size.width / 2, size.height * kBackgroundRise});
    addChild(background);
  }
  upper_ = engine::Ref(addLine({260, 25}, {260, 20}));
  lower_ = engine::Ref(addLine({260, 15}, {260, 10}));
  for (int seat = 0; seat < kSeats; ++seat) {
    indicators_[seat] = KRMHistoryItem::create();
    indicators_[seat]->setPosition(kItemPositions[seat]);
    addChild(indicators_[seat]);
  }
  return true;
}

// The raw pointer stays valid after the local reference ends because addChild keeps the label;
// init then takes a reference of its own.
engine::Label* KRMHistoryTab::addLine(engine::Vec2 english, engine::Vec2 arabic) {
  engine::Ref<engine::Label> line =
      engine::Label::create("", kAppFont, kLatinLineSize, {kLineWidth, 0}, engine::TextHAlignment::Left);
  line->setColor(kLabelColor);
  line->setPosition(byLanguage(english, arabic));
  addChild(line);
  return line.get();
}

void KRMHistoryTab::clearIndicators() {
  for (const engine::Ref<KRMHistoryItem>& item : indicators_) item->setVisible(false);
}

void KRMHistoryTab::addSystemMessage(const std::string& line) {
  // The upper line must copy the lower one before that is overwritten: with A above B, a new C
  // leaves B above C. The font size moves along with the text, as the two lines may be in
  // different scripts.
  upper_->setFontSize(lower_->getFontSize());
  upper_->setString(lower_->getString());
  lower_->setFontSize(sizeForScript(line, kLatinLineSize, kArabicLineSize));
  lower_->setString(line);
}

void KRMHistoryTab::addChatMessage(const std::string& name, const std::string& text) {
  // Only the text is clipped, not the name, and the font size is then chosen from the whole line,
  // name included.
  addSystemMessage(name + ": " + clipChatText(text, kChatLimit, kChatKeep));
}

void KRMHistoryTab::setFacade(KRMDovrinFacade* facade) {
  KRMAbstractView::setFacade(facade);
  if (facade && facade->getGameSettings().isOffline) {
    upper_->setVisible(true);
    lower_->setVisible(true);
  }
}

}  // namespace dovrin
