/*
 * Builds the player's own controls, which are the hand, the bidding bar and the suit views, and
 * opens or closes them as turns pass. A turn method puts the glow on the seat whose turn it is and
 * opens a control only when that seat is the player's own. The build methods must run first, as
 * the turn methods use the widgets directly. Suits arrive as letters and become numbers in
 * getDovrinSuitType before a widget gets them.
 */
#include <array>

#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr engine::Size kHandSize{380, 250};
constexpr engine::Vec2 kHandAt{20, 0};
constexpr int kHandZ = 223;
/// Left of the name on the player's right and below the cards already played, over the player's own
/// place on the table, which stays empty while the player chooses a card.
constexpr engine::Vec2 kCardConfirmAt{200, 135};
constexpr int kCardConfirmZ = 300;
constexpr engine::Vec2 kBarAt{425, 0};
constexpr int kBarZ = 224;
constexpr engine::Vec2 kBidConfirmAt{400, 210};
constexpr int kBidConfirmZ = 224;
constexpr int kSuitIndicatorZ = 226;
constexpr int kSuitSelectorZ = 225;

struct SuitLetter {
  std::string_view letter;
  int suit;
};
// These numbers are handed to the suit indicator and the card holder, so they must agree with the
// suit types used there.
constexpr std::array<SuitLetter, 4> kSuitLetters = {{{"H", 0}, {"D", 1}, {"S", 2}, {"C", 3}}};

/// Takes a widget's confirm button onto the scene, so that it stands above the rest of the table.
void moveToScene(KRMDovrinGameLayer& scene, KRMButton* button, engine::Vec2 at, int z) {
  if (!button) return;
  // This reference keeps the button alive between leaving its old parent and joining the scene.
  const engine::Ref<KRMButton> kept(button);
  kept->removeFromParent(false);
  // The old position was relative to the widget, so the button needs a new one in the scene's
  // space.
  kept->setPosition(at);
  scene.addChild(kept, z);
}

}  // namespace

void KRMDovrinGameLayer::buildHand() {
  cardsHolder_ = KRMCardHolder::create();
  cardsHolder_->setContentSize(kHandSize);
  cardsHolder_->setAnchorPoint({0, 0});
  cardsHolder_->setPosition(kHandAt);
  cardsHolder_->setFacade(getFacade());
  // Runs before the confirm button is fetched below: a button that did not exist by then would be
  // left out, since moveToScene ignores null.
  cardsHolder_->buildView();
  addChild(cardsHolder_, kHandZ);
  moveToScene(*this, cardsHolder_->getConfirmButton(), kCardConfirmAt, kCardConfirmZ);
}

void KRMDovrinGameLayer::buildBiddingBar() {
  scoreBar_ = KRMScoreBar::newInstance();
  scoreBar_->setPosition(kBarAt);
  scoreBar_->setFacade(getFacade());
  addChild(scoreBar_, kBarZ);
  moveToScene(*this, scoreBar_->getConfirmButton(), kBidConfirmAt, kBidConfirmZ);
}

void KRMDovrinGameLayer::buildSuitIndicator() {
  suitIndicator_ = KRMSuitIndicator::create();
  suitIndicator_->setAnchorPoint({0.5f, 0.5f});
  suitIndicator_->setPosition({0, 0});
  suitIndicator_->setFacade(getFacade());
  addChild(suitIndicator_, kSuitIndicatorZ);
}

void KRMDovrinGameLayer::buildSuitSelector() {
  suitSelector_ = KRMSuitSelector::newInstance();
  suitSelector_->setFacade(getFacade());
  // Stays hidden until drawPickSuit brings it in on the player's own turn.
  suitSelector_->hide();
  addChild(suitSelector_, kSuitSelectorZ);
}

void KRMDovrinGameLayer::drawTurnToBet(int seat, int minimumBid, bool own) {
  putGlowOn(seat);
  if (own) scoreBar_->enableBet(true, minimumBid);
}

void KRMDovrinGameLayer::removeBetting() { scoreBar_->removeBetting(); }

// The bar that took the bids is disabled and from here on holds the bid as the target.
void KRMDovrinGameLayer::drawDovrinScoreBar(int /*owner*/, int bid, const std::string& suit) {
  suitIndicator_->showSuitType(getDovrinSuitType(suit));
  scoreBar_->disableAndSetTargetScore(bid);
}

void KRMDovrinGameLayer::drawPickSuit(int seat, bool own) {
  putGlowOn(seat);
  if (own) suitSelector_->animateIn();
}

void KRMDovrinGameLayer::removePickingSuit() {
  // The check keeps the exit from being animated when the selector never opened, as when another
  // seat picked the suit.
  if (suitSelector_->isVisible()) suitSelector_->animateOut();
}

void KRMDovrinGameLayer::drawDovrinPlayCard(int seat, const std::string& suit, bool own) {
  putGlowOn(seat);
  // "A", like any letter that names no suit, lets any card be played.
  if (own) cardsHolder_->enablePlaying(getDovrinSuitType(suit));
}

void KRMDovrinGameLayer::drawCardsHolder(const std::vector<std::string>& codes) {
  cardsHolder_->drawCardsWithData(codes);
  // The pictures come from the hand, so the hand must take the new cards first.
  if (playAllView_) playAllView_->drawCardsFromSpriteSheet(cardsHolder_->getCardsTexturePaths());
}

void KRMDovrinGameLayer::disableCardPlaying() { cardsHolder_->disablePlaying(); }

void KRMDovrinGameLayer::removeBetAndCardConfirmation() {
  // Null drops a choice that is not yet confirmed. Both widgets are cleared, so the caller need
  // not know whether a bid or a card was pending.
  scoreBar_->setSelected(nullptr);
  cardsHolder_->setSelected(nullptr);
}

void KRMDovrinGameLayer::drawScoreBarWithBottomScore(int first, int firstColor, int second, int secondColor) {
  scoreBar_->drawScoreBarWithBottomScore(first, firstColor, second, secondColor);
}

// The match is exact: "D" gives 1, while "A" or "d" finds no row and gives -1.
int KRMDovrinGameLayer::getDovrinSuitType(std::string_view letter) {
  for (const SuitLetter& each : kSuitLetters) {
    if (each.letter == letter) return each.suit;
  }
  return -1;
}

}  // namespace dovrin
