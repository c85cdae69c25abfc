// The marks, the claim, the score badge, the ready button and the countdown at a whole table: driven by the
// scene's operations and the table's messages, tapped for real, and drawn mid-trick in both languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "rules/cards/EUtilities.h"
#include "table/chat/KRMHistoryTab.h"
#include "table/hand/KRMCard.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/indicators/KRMPlayAllView.h"
#include "table/indicators/KRMReadyButton.h"
#include "table/indicators/KRMRoundWinner.h"
#include "table/indicators/KRMScoreInfo.h"
#include "table/indicators/KRMTableIndicators.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// The index is the seat. The four cards cover all four suits and include the two-character rank
// 10.
const std::vector<std::string> kTrick = {"KD", "10H", "AS", "2C"};
/// A deal whose first bidder does not bid all thirteen tricks, which would end the bidding at one bid.
constexpr long kBiddingSeed = 1;

/// Bids all round and a trick of four cards on the table, led by seat 0.
void drawMidTrick(KRMDovrinGameLayer& scene) {
  // A bid of -1 is a pass, so the round has two real bids and two passes.
  const int bids[] = {7, -1, 8, -1};
  // Bids must come before cards, because each drawing hides the other on the same mark. In the
  // reverse order the table would end up showing bids and no trick.
  for (int seat = 0; seat < 4; ++seat) scene.drawBetAt(seat, bids[seat]);
  for (int seat = 0; seat < 4; ++seat) scene.drawPlayerPlayedCard(seat, kTrick[seat]);
  scene.drawScores("41", "12", "7");
}

void screenshot(App& app, const std::string& name) { EXPECT_TRUE(app.saveScreenshot(name)) << name; }

// A node's visible flag says nothing about its parents, so the walk goes up to the root and one
// hidden ancestor is enough to answer false. A null node counts as shown, so callers pass a real
// one.
bool shown(const engine::Node* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Counts through shown() because a card background can keep its own flag while the mark around it
// is hidden.
int cardsOnTheTable(KRMDovrinGameLayer& scene) {
  int cards = 0;
  for (const auto& mark : scene.getTableIndicators()->getIndicators())
    cards += shown(mark->getCardBackground()) ? 1 : 0;
  return cards;
}

/// The player at seat 0 by touches: passes, names the first trump offered, plays the first card the hand
/// takes. False when the screen offers nothing to do.
bool actByTouch(OfflineTable& table) {
  KRMDovrinGameLayer& scene = *table.scene();
  App& app = table.app();
  const std::string pass = localizedImagePath(ImageId::PassButton);
  // The button must be on screen and the score bar must be taking bets. At most one of the three
  // kinds of action is done per call, so the caller can let frames pass in between.
  if (scene.getScoreBar()->isBettingActive() && app.shows(pass)) {
    app.tap(pass);
    return true;
  }
  // Spades are tried first, so hearts are named only when the spade picker is not on screen.
  for (const char* suit : {"SuitSpadePicker.png", "SuitHeartPicker.png"}) {
    if (!app.shows(suit)) continue;
    app.tap(suit);
    return true;
  }
  KRMCardHolder& hand = *scene.getCardsHolder();
  // Outside the hand's playing phase there is nothing to touch, which callers treat as a reason to
  // wait and not as a failure.
  if (!hand.isPlaying()) return false;
  for (const engine::Ref<KRMCard>& card : hand.getCards()) {
    if (!shown(card.get())) continue;
    // The first tap only picks the card. If no confirm text appears in either language, the hand
    // did not take that card and the loop tries the next one.
    app.tapAt(hand.touchPointOf(*card));
    if (!app.shows(KRMCardHolder::kConfirmText) && !app.shows(KRMCardHolder::kConfirmTextArabic)) continue;
    app.tap(app.shows(KRMCardHolder::kConfirmText) ? KRMCardHolder::kConfirmText
                                                   : KRMCardHolder::kConfirmTextArabic);
    return true;
  }
  return false;
}

// Passes count as bids here, since a pass is also drawn on the bid background, as P.
int bidsOnTheTable(KRMDovrinGameLayer& scene) {
  int bids = 0;
  for (const auto& mark : scene.getTableIndicators()->getIndicators())
    bids += shown(mark->getBidBackground()) ? 1 : 0;
  return bids;
}

// The upload counter only makes sense as a difference, so it is read on both sides of a single
// draw. The cast lets tests compare the result with a plain 0.
int uploadsOfNextFrame(App& app) {
  const unsigned long before = engine::Texture2D::uploadCount();
  app.draw();
  return static_cast<int>(engine::Texture2D::uploadCount() - before);
}

// The flag of hideReady is inverted for showing: false brings the button up and true takes it
// away. Only the online table obeys the false.
TEST(SceneIndicators, TheReadyButtonSendsOneReadyMessageAndShowsOnlyOnline) {
  OnlineTable table;
  ASSERT_TRUE(table.grant());
  KRMDovrinGameLayer& scene = *table.scene();
  EXPECT_FALSE(scene.getReadyButton()->isVisible());
  scene.hideReady(false);
  table.app().step();
  ASSERT_TRUE(table.app().shows("TapWhenReady.png"));
  // Empties the messages sent so far, so that the ready message found below can only come from the
  // tap.
  table.drain();
  table.app().tap("TapWhenReady.png");
  // The first tap has already hidden the button, so this one must not send a second ready message.
  // The loop below looks for one after half a second of frames.
  table.app().tapAt({240, 160});
  EXPECT_TRUE(table.nextStartingWith("9001,68,"));
  EXPECT_FALSE(scene.getReadyButton()->isVisible());
  table.app().step(30);
  // rfind with position 0 can match only at the start of the text, so a result of 0 would mean a
  // message that begins with the ready prefix.
  for (const std::string& sent : table.drain()) EXPECT_NE(sent.rfind("9001,68,", 0), 0u) << sent;
  scene.hideReady(false);
  scene.hideReady(true);
  EXPECT_FALSE(scene.getReadyButton()->isVisible());

  OfflineTable offline;
  ASSERT_TRUE(offline.scene());
  offline.scene()->hideReady(false);
  EXPECT_FALSE(offline.scene()->getReadyButton()->isVisible()) << "an offline table starts by itself";
}

// The offer of a claim and the visibility of its button are separate. Picking a card hides the
// button while the offer stands, and letting go brings it back only if there is an offer.
TEST(SceneIndicators, TheClaimButtonClaimsByATouchAndGivesWayWhileACardIsPicked) {
  OnlineTable table;
  ASSERT_TRUE(table.grant());
  KRMDovrinGameLayer& scene = *table.scene();
  KRMPlayAllView& claim = *scene.getPlayAllView();
  scene.pickingCard(false);
  EXPECT_FALSE(claim.isVisible()) << "no claim offered, nothing to bring back";
  scene.showBurst(true);
  EXPECT_TRUE(scene.isBurstShown());
  scene.pickingCard(true);
  EXPECT_FALSE(claim.isVisible());
  // Leaves the button at an odd scale, so the check below shows that bringing it back also resets
  // the scale to 1.
  claim.setScale(0.5f);
  scene.pickingCard(false);
  EXPECT_TRUE(claim.isVisible());
  EXPECT_FLOAT_EQ(claim.getScale(), 1);

  table.app().step();
  // Drops earlier messages so that the claim message has to come from the touch.
  table.drain();
  table.app().tap("ConfirmBack.png");
  EXPECT_TRUE(table.nextStartingWith("9001,45,"));
  EXPECT_FALSE(claim.isVisible());
  // Claiming withdraws the offer as well as hiding the button, so a later pickingCard(false) has
  // nothing to bring back.
  EXPECT_FALSE(scene.isBurstShown());
}

TEST(SceneIndicators, BidsCardsAndTheTricksEndGoThroughTheMarks) {
  OfflineTable table;
  ASSERT_TRUE(table.scene());
  KRMDovrinGameLayer& scene = *table.scene();
  KRMTableIndicators& marks = *scene.getTableIndicators();
  // Starts with every mark hidden, so a mark lit by one of the three bad seats below would be
  // noticed.
  scene.clearIndicators();
  // Seats run from 0 to 3. The seats 4, -1 and 7 must be ignored without touching any mark.
  scene.drawBetAt(4, 9);
  scene.drawBetAt(-1, 9);
  scene.drawPlayerPlayedCard(7, "AS");
  for (const auto& mark : marks.getIndicators()) EXPECT_FALSE(mark->isVisible());

  drawMidTrick(scene);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_TRUE(marks.getIndicator(seat)->isVisible());
    EXPECT_EQ(marks.getIndicator(seat)->getPlayedCard(), kTrick[seat]);
    EXPECT_TRUE(marks.getIndicator(seat)->getCardBackground()->isVisible());
  }
  EXPECT_EQ(scene.getScoreInfo()->getTargetLabel()->getString(), "41");

  // The cards are checked before any frame runs, so they have to go within this call and not when
  // the flourish ends.
  scene.drawRoundWinner(2);
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_FALSE(marks.getIndicator(seat)->getCardBackground()->isVisible());
  table.app().step();
  // Seat 2 has two frames, and either may be up after the step, so both are accepted.
  EXPECT_TRUE(table.app().shows("RW Front 01 (1).png") || table.app().shows("RW Front 01 (2).png"));
  table.app().advance(0.5f);
  EXPECT_FALSE(table.app().shows("RW Front 01 (2).png")) << "the flourish leaves";
}

TEST(SceneIndicators, ATouchOnTheScoreBadgeOpensTheScoreSheet) {
  OfflineTable table;
  ASSERT_TRUE(table.scene());
  KRMDovrinGameLayer& scene = *table.scene();
  table.app().step();
  // The sheet may be hidden through a parent, which is why shown() is used here and not the
  // holder's own flag.
  EXPECT_FALSE(shown(scene.getScoreSheetHolder()));
  table.app().tapAt(scene.getScoreInfo()->getPosition());
  EXPECT_TRUE(shown(scene.getScoreSheetHolder()));
}

// The icon stays away until a time arrives. The 95 seconds in the message read as 01:35, since 95
// = 1 * 60 + 35.
TEST(SceneIndicators, TheCountdownShowsOnceTheTableTellsTheTimeLeft) {
  OnlineTable table;
  ASSERT_TRUE(table.grant());
  table.app().step();
  EXPECT_FALSE(table.app().shows("SuddenDeathIcon.png"));
  table.send("9001,4,95;");
  ASSERT_TRUE(table.app().stepUntil([&] { return table.app().shows("01:35"); }, 2));
  EXPECT_TRUE(table.app().shows("SuddenDeathIcon.png"));
  table.scene()->playCounting();
  // One and a half seconds hold one tick, at 1 s, with the next due at 2 s. The display is
  // therefore 01:34 with half a second to spare on either side.
  table.app().advance(1.5f);
  EXPECT_TRUE(table.app().shows("01:34"));
  table.scene()->pauseCounting();
  // Two more seconds would bring further ticks if the pause had not stopped them.
  table.app().advance(2);
  EXPECT_TRUE(table.app().shows("01:34"));
}

// Textures should be sent again only when a text or picture changes, not when the same value is
// set once more.
TEST(SceneIndicators, AnUnchangedTableUploadsNoPicture) {
  OnlineTable table;
  ASSERT_TRUE(table.grant());
  KRMDovrinGameLayer& scene = *table.scene();
  drawMidTrick(scene);
  scene.hideReady(false);
  scene.syncSuddenDeath(95);
  table.app().step();
  // This draw takes the uploads of everything that has just appeared, so the next frame starts
  // from a settled table.
  table.app().draw();
  EXPECT_EQ(uploadsOfNextFrame(table.app()), 0);
  // The second round takes each mark from card to bid and back to card, yet every text ends as it
  // was, so nothing needs a new upload.
  drawMidTrick(scene);
  scene.syncSuddenDeath(95);
  EXPECT_EQ(uploadsOfNextFrame(table.app()), 0) << "the same bids, cards, scores and time again";
}

// The parameter is the language code. It is both the table's language option and the ending of the
// picture's name, so the two languages do not overwrite each other's screenshots.
class SceneIndicatorsPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneIndicatorsPicture, MidTrickWithAClaimTheReadyButtonAndTheCountdown) {
  OnlineTable table(OnlineTable::Options{.language = GetParam()});
  ASSERT_TRUE(table.grant());
  KRMDovrinGameLayer& scene = *table.scene();
  drawMidTrick(scene);
  scene.getPlayAllView()->drawCardsFromSpriteSheet({"QS.png", "JS.png", "9S.png", "4H.png"});
  scene.showBurst(true);
  scene.syncSuddenDeath(95);
  table.app().step();
  const std::string name = std::string("table_mid_trick_") + GetParam();
  screenshot(table.app(), name);
  // The claim goes away before the ready button comes, so each screenshot shows one of them.
  scene.showBurst(false);
  scene.hideReady(false);
  table.app().step();
  screenshot(table.app(), name + "_ready");
  EXPECT_TRUE(table.app().shows("01:35"));
  scene.hideReady(true);
  scene.drawRoundWinner(0);
  scene.displayBurstRoutine({"AS", "KS", "QH", "10D", "3C"});
  // With a card every 0.2 s the fifth comes at 1.0 s and the row hides at 2.2 s, so at 1.1 s all
  // five cards are up.
  table.app().advance(1.1f);
  screenshot(table.app(), name + "_claim_row");
}

TEST_P(SceneIndicatorsPicture, AnOfflineGamesBidsAndFirstFullTrick) {
  // The seed must be set before the table is built, so that the deal and the computer players'
  // choices draw from it.
  EUtilities::Seed(kBiddingSeed);
  OfflineTable table(OfflineTable::Options{.language = GetParam()});
  ASSERT_TRUE(table.scene());
  KRMDovrinGameLayer& scene = *table.scene();
  // Two bids stand on the table before anyone plays.
  ASSERT_TRUE(table.app().stepUntil(
      [&] {
        // The count is checked before acting, so the wait ends without a further touch. The result
        // of actByTouch is dropped, because having nothing to do just means letting another frame
        // pass.
        if (bidsOnTheTable(scene) >= 2) return true;
        actByTouch(table);
        return false;
      },
      60))
      << "no bids were drawn";
  screenshot(table.app(), std::string("table_bidding_") + GetParam());
  const bool full = table.app().stepUntil(
      [&] {
        // Four visible cards make a full trick. They are cleared when the winner is drawn, so the
        // wait has to stop on the frame where all four still lie there.
        if (cardsOnTheTable(*table.scene()) == 4) return true;
        actByTouch(table);
        return false;
      },
      600);
  ASSERT_TRUE(full) << "no trick of four cards was played";
  screenshot(table.app(), std::string("table_first_trick_") + GetParam());
}

// Runs each picture test once from left to right and once in Arabic, with the codes appearing in
// the file names.
INSTANTIATE_TEST_SUITE_P(Languages, SceneIndicatorsPicture, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
