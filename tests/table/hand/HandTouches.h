// The player's moves at the table made with real touches, for tests that play a game the way a player
// does (any test program built with tests/support/App.h may include this header):
//
//   if (touches::canBid()) touches::bid(app, 9);     // drag the marker to 9 and tap the confirm button
//   if (touches::canBid()) touches::pass(app);       // tap the pass button
//   if (touches::canNameTrump()) touches::nameTrump(app, "H");
//   if (touches::canPlay()) touches::playCard(app, touches::playableCards().front());
//
// Each finds its control on the table on screen, touches it where a finger would, and steps the frame
// clock only as long as the control's own animation takes.
#pragma once

#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/hand/KRMSuitSelector.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/support/App.h"

namespace dovrin::test::touches {

/// A lifted card, a settling marker and a growing confirm button all come to rest within this.
inline constexpr float kSettle = 0.3f;

namespace detail {

inline KRMDovrinGameLayer* findTable(engine::Node& node) {
  if (auto* table = dynamic_cast<KRMDovrinGameLayer*>(&node)) return table;
  for (const engine::Ref<engine::Node>& child : node.getChildren()) {
    if (KRMDovrinGameLayer* table = findTable(*child)) return table;
  }
  return nullptr;
}

inline engine::Vec2 middleOf(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace detail

/// The table scene on the running scene, or null.
inline KRMDovrinGameLayer* tableOnScreen() {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  return scene ? detail::findTable(*scene) : nullptr;
}

inline bool canBid() {
  const KRMDovrinGameLayer* table = tableOnScreen();
  return table && table->getScoreBar()->isBettingActive();
}

inline bool canNameTrump() {
  const KRMDovrinGameLayer* table = tableOnScreen();
  return table && table->getSuitSelector()->isSettled();
}

inline bool canPlay() {
  const KRMDovrinGameLayer* table = tableOnScreen();
  return table && table->getCardsHolder()->isPlaying();
}

/// Drags the marker from the bid it rests on to `bid` (the nearest allowed one) and taps the confirm
/// button; returns the bid that the confirm button showed.
inline std::string bid(App& app, int bid) {
  KRMScoreBar& bar = *tableOnScreen()->getScoreBar();
  const int resting = KRMScoreBar::kHighestBid - bar.getSelectedIndex();
  const engine::Vec2 from = detail::middleOf(*bar.getMarker());
  app.drag(from, {from.x, from.y + static_cast<float>(bid - resting) * KRMScoreBar::kStep}, 12);
  app.advance(kSettle);
  std::string shown = bar.getBidLabel()->getString();
  app.tap(*bar.getConfirmButton()->getMenuItem());
  return shown;
}

inline void pass(App& app) { app.tap(localizedImagePath(ImageId::PassButton)); }

/// Taps the suit's button: "H", "D", "S" or "C".
inline void nameTrump(App& app, const std::string& letter) {
  app.tap(*tableOnScreen()->getSuitSelector()->getButton(letter)->getMenuItem());
}

/// The codes of the cards that may be lifted now, left to right.
inline std::vector<std::string> playableCards() {
  std::vector<std::string> codes;
  const KRMDovrinGameLayer* table = tableOnScreen();
  if (!table || !table->getCardsHolder()->isPlaying()) return codes;
  for (const auto& card : table->getCardsHolder()->getCards()) {
    if (card->getEnabled() && !card->getIsPlayed()) codes.push_back(card->getCardType());
  }
  return codes;
}

/// Lifts the card with a touch where the fan leaves it uncovered and taps the confirm button; false when
/// the touch lifted another card or none.
inline bool playCard(App& app, const std::string& code) {
  KRMCardHolder& hand = *tableOnScreen()->getCardsHolder();
  const KRMCard* card = hand.getCard(code);
  if (!card) return false;
  app.tapAt(hand.touchPointOf(*card));
  if (hand.getSelectedCard() != card) return false;
  app.advance(kSettle);
  app.tap(*hand.getConfirmButton()->getMenuItem());
  return true;
}

}  // namespace dovrin::test::touches
