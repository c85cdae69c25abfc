// The table client offline: a whole game against the computer players through the client's queue, one
// message a tick; a restart that leaves nothing of the old game behind; and leaving the table from inside
// the client's own tick and from a widget's notification, after which every part of the table is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "rules/cards/EUtilities.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/chat/KRMGenericMessagePopup.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/table/client/ClientTestSupport.h"

namespace dovrin::test {
namespace {

using Fields = KRMGameEngine::Fields;

/// Plays the root object's part: a request to leave the table ends it at once, as the lobby does.
struct TableCloser : engine::Object {
  // Subscribes to the navigation notification with itself as the observer. The lobby is borrowed
  // and has to outlive this object. The handler quits from inside the post, so the table's own
  // code can still be on the call stack when the table ends.
  bool init(KRMLobby* lobby) {
    lobby_ = lobby;
    engine::NotificationCenter::getInstance().addObserver(
        this, std::string(kNavigation), [this](engine::Object* o) {
          // A payload that is null or not a dictionary gives a null request and so an empty
          // action, which matches neither quit action and is ignored.
          const auto* request = dynamic_cast<engine::Dictionary*>(o);
          const std::string action = request ? request->getString("action") : "";
          if (action == action::kQuitGame || action == action::kQuitGameWithMessage) lobby_->quitGame();
        });
    return true;
  }
  // The handler holds a bare pointer to this object, so it has to be removed before the object
  // goes; a later post would otherwise call into freed memory.
  ~TableCloser() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
  KRMLobby* lobby_ = nullptr;
};

/// The person at seat 0: answers the turns that the client shows, the way the widgets would call it.
class SeatZeroPlayer {
 public:
  explicit SeatZeroPlayer(KRMGameEngine& client) : client_(client) {}

  /// Reads one message that the client has just handled and answers it when it asks seat 0 to move.
  void handled(const Fields& m) {
    // Field 0 is the message code and field 1, in the messages answered here, the seat. A first
    // field that is not a number makes stoi throw.
    const int code = std::stoi(m[0]);
    const bool own = m.size() > 1 && m[1] == "0";
    // A new deal replaces the hand as a whole, so nothing of the last hand is carried over.
    if (code == 7 && own) hand_.assign(m.begin() + 2, m.end());
    if (code == 41 && own) {
      // A played card is overwritten with "00" and not erased. choose() skips that mark, and
      // countOf() does not count it because its last character is no suit letter.
      std::replace(hand_.begin(), hand_.end(), m[2], std::string("00"));
      ++cardsPlayed_;
    }
    if (code == 91) gameOver_ = true;
    if (code == 92 || code == 94) ++refused_;
    // Game over and refusals are noted above this line whatever their second field holds; the
    // questions below are answered for seat 0 alone.
    if (!own) return;
    // The comparison binds before the conditional: an offered 13 is taken with any hand, a lower
    // number only with five cards of one suit, and otherwise -1 is sent. Offered 8 with five
    // hearts, the player bids 8; with at most four of a suit, -1.
    if (code == 21) client_.sendBet(std::stoi(m[2]) == 13 || longestCount() >= 5 ? std::stoi(m[2]) : -1);
    if (code == 23) client_.sendSuitType(longestSuit());
    if (code == 22) client_.sendPlayedCard(choose(m[2]));
    if (code == 24) client_.playAll();
  }
  bool gameOver() const { return gameOver_; }
  int cardsPlayed() const { return cardsPlayed_; }
  /// Moves of the person that the rules engine refused.
  int refused() const { return refused_; }

 private:
  // Returns the first card left in the wanted suit, or else the first card left at all. From "00",
  // "7H", "10S" the suit S gives "10S" and the suit D gives "7H". With nothing left the result is
  // an empty string.
  std::string choose(const std::string& suit) const {
    std::string any;
    for (const std::string& card : hand_) {
      if (card == "00") continue;
      if (any.empty()) any = card;
      if (card.substr(card.size() - 1) == suit) return card;
    }
    return any;
  }
  int countOf(char suit) const {
    return int(
        std::count_if(hand_.begin(), hand_.end(), [suit](const std::string& c) { return c.back() == suit; }));
  }
  // Starts from spades and changes only for a strictly larger count, so a tie stays with the
  // earlier suit in the order S, H, D, C: four spades and four hearts give "S".
  std::string longestSuit() const {
    std::string best = "S";
    for (const char suit : std::string("HDC")) {
      if (countOf(suit) > countOf(best[0])) best = std::string(1, suit);
    }
    return best;
  }
  int longestCount() const { return countOf(longestSuit()[0]); }

  KRMGameEngine& client_;
  // Cards end in their suit letter; "00" marks a place whose card has been played.
  std::vector<std::string> hand_;
  bool gameOver_ = false;
  int cardsPlayed_ = 0;
  int refused_ = 0;
};

class ClientOfflineGameTest : public TickedClientTable {
 protected:
  ClientOfflineGameTest() : TickedClientTable({.score = 11}) {}
};

TEST_F(ClientOfflineGameTest, GamesAgainstTheComputerRunThroughTheClientToGameOver) {
  // The third game over asks for a rating only while none was asked for before.
  engine::Settings::getInstance().setBoolForKey(setting::kShowedRating, false);
  // The number of seeds matters: these are the three game ends after which the rating question is
  // expected below.
  for (const long seed : {1L, 7L, 20261229L}) {
    SCOPED_TRACE(seed);
    // Two random sources are in use and both are seeded, before the restart, so that the new game
    // starts from a known state.
    EUtilities::Seed(seed);
    srand48(seed);
    engine().requestRestartGame();
    // A new player for each game, so that the hand, the game over flag and the counters start
    // afresh.
    SeatZeroPlayer player(engine());
    constexpr int kMostTicks = 200000;
    int ticks = 0;
    for (; ticks < kMostTicks && !player.gameOver(); ++ticks) {
      // The client advances only through its queue, so an empty queue before game over means that
      // no later tick could move the game on.
      ASSERT_FALSE(engine().getMessageQueue().empty()) << "the game stalled after " << ticks << " ticks";
      // Copied before the tick, which takes the message off the queue. The player answers after
      // the tick, when the client has already handled the question.
      const Fields front = KRMGameEngine::splitFields(engine().getMessageQueue().front());
      tick();
      table_.app().step();
      player.handled(front);
    }
    ASSERT_TRUE(player.gameOver()) << "no game over within " << ticks << " ticks";
    EXPECT_GE(player.cardsPlayed(), 1) << "the person's cards were taken";
    EXPECT_EQ(player.refused(), 0);
    EXPECT_TRUE(state().hasAllPlayingUsers());
    EXPECT_EQ(state().getPlayingUserNameAt(1), "ORVEK-II");
    EXPECT_EQ(state().getPlayingUserNameAt(0), "Player");
    // Who wins depends on the cards, so either title will do.
    EXPECT_TRUE(table_.app().stepUntil(
        [this] { return table_.app().shows("RED team Won!") || table_.app().shows("BLUE team Won!"); }, 5));
  }

  // Leaving by the sheet's button ends the table from inside the button's handler.
  const engine::Ref<TableCloser> closer = engine::create<TableCloser>(&table_.lobby());
  // Weak references, so that the test itself does not keep alive what it expects to be gone.
  const engine::WeakRef<KRMGameEngine> client(&engine());
  const engine::WeakRef<KRMDovrinGameLayer> scene(table_.scene());
  // The third game over asks for a rating over the sheet: the player declines first.
  KRMGenericMessagePopup* popup = table_.scene()->getMessagePopup();
  // Holds because this is the third game end and the stored flag was cleared at the start. The
  // question has to be answered before the button of the sheet is tapped.
  ASSERT_EQ(popup->getMode(), KRMGenericMessagePopup::kAppRating);
  table_.app().tap(*popup->getNoButton());
  const std::string leave = localizedImagePath(ImageId::LeaveTable);
  ASSERT_TRUE(table_.app().stepUntil([&] { return table_.app().shows(leave); }, 5));
  table_.app().tap(leave);
  table_.app().step(3);
  EXPECT_EQ(table_.facade(), nullptr);
  EXPECT_FALSE(client);
  EXPECT_FALSE(scene);
}

using ClientRestartTest = TickedClientTable;

TEST_F(ClientRestartTest, ARestartEmptiesTheQueueBeforeTheNewGameOpens) {
  // Two messages with traces that can be recognised later: a turn time of 45 and a hand number of
  // 4242.
  queue({"19,45", "2,4242"});
  engine().addSleepFor(30);
  engine().requestRestartGame();
  const std::vector<std::string>& queued = engine().getMessageQueue();
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.front(), "1,0");
  EXPECT_EQ(std::count(queued.begin(), queued.end(), "19,45"), 0);
  EXPECT_EQ(std::count(queued.begin(), queued.end(), "2,4242"), 0);
  // A pause sits in the queue as a message starting with "402"; the one requested above must be
  // gone, or the new game would open late.
  EXPECT_EQ(
      std::count_if(queued.begin(), queued.end(), [](const std::string& m) { return m.starts_with("402"); }),
      0);
  EXPECT_TRUE(drain(2000));
  // The queue was searched for the old messages above; here their effects are ruled out too, after
  // the new game's messages have run.
  EXPECT_NE(facade().settings().turnTime, kMarkTurnTime);
  EXPECT_NE(engine().getHandNumber(), 4242);
}

using ClientStateTest = TickedClientTable;

TEST_F(ClientStateTest, SeatsKeepTheirUsersUntilTheirIdentityChanges) {
  state().getUsersList()->addOfflineUser("88", "Sami", 1);
  state().getUsersList()->addOfflineUser("89", "Rami", 0);
  // The strong references keep both users alive after they lose the seat, so that their seat
  // numbers can still be read.
  const engine::Ref<KRMUserValueObject> sami = state().getUsersList()->userByIdent("88");
  const engine::Ref<KRMUserValueObject> rami = state().getUsersList()->userByIdent("89");
  // The fields after the code are the ids for seats 0 to 3: 404 seats a computer player and 0
  // leaves the seat empty, hence the names expected for seats 2 and 3.
  engine().executeMessage({"6", "1", "88", "404", "0"});
  EXPECT_EQ(state().userAt(1), sami.get());
  engine().executeMessage({"6", "1", "88", "404", "0"});
  EXPECT_EQ(state().userAt(1), sami.get()) << "the same identities leave the seat as it was";
  EXPECT_EQ(sami->getSeatNumber(), 1);
  EXPECT_EQ(state().getPlayingUserNameAt(2), "ORVEK-III");
  EXPECT_EQ(state().getPlayingUserNameAt(3), "");
  // A different id in the same seat releases the user before: Sami must lose his seat number and
  // become a spectator when Rami takes over.
  engine().executeMessage({"6", "1", "89", "404", "0"});
  EXPECT_EQ(state().userAt(1), rami.get());
  EXPECT_EQ(rami->getSeatNumber(), 1);
  EXPECT_EQ(sami->getSeatNumber(), KRMUserValueObject::kNoSeat);
  EXPECT_TRUE(sami->getIsSpectator());
  engine().executeMessage({"6", "1", "0", "404", "0"});
  EXPECT_EQ(state().userAt(1), nullptr);
  EXPECT_EQ(rami->getSeatNumber(), KRMUserValueObject::kNoSeat);
  EXPECT_EQ(state().getPlayingUserNameAt(1), "");
  EXPECT_FALSE(state().hasAllPlayingUsers());
  EXPECT_TRUE(state().isRoomOwner()) << "offline the player is seat 0";
}

using ClientScoreTest = TickedClientTable;

TEST_F(ClientScoreTest, EveryThirdGameEndAsksForARatingUnlessOneWasShown) {
  for (const bool showed : {false, true}) {
    engine::Settings::getInstance().setBoolForKey(setting::kShowedRating, showed);
    std::string asked;
    // Six ends cover two rounds of three. The draw at the second end and the message after it
    // count together as one, so the question still falls on ends 3 and 6.
    for (int end = 1; end <= 6; ++end) {
      if (end == 2) engine().drawConfirmed();  // a vote's result counts as well
      engine().executeMessage({"91", "1", "0", "0", "0", "0"});
      ASSERT_TRUE(drain());
      KRMGenericMessagePopup* popup = table_.scene()->getMessagePopup();
      asked += popup->getMode() == KRMGenericMessagePopup::kAppRating ? "R" : ".";
      engine().requestQuitGame();  // puts the popup to another question
    }
    EXPECT_EQ(asked, showed ? "......" : "..R..R");
  }
  // Stored settings outlast the test, so the flag is put back after the pass that set it.
  engine::Settings::getInstance().setBoolForKey(setting::kShowedRating, false);
}

TEST_F(ClientScoreTest, TheHandsWinnerComesFromTheBidsAndTheLastRow) {
  const struct {
    // A bid of -1 means that the team made none, and no bid message is sent for it.
    int redBid, blueBid, lastRowRed;
    const char* title;
  } kCases[] = {
      {-1, 9, 5, "RED team won this round!"},  // 5 > 13 - 9
      {8, -1, 8, "RED team won this round!"},  // the red bid made
      {-1, -1, -8, "BLUE team won this round!"},
      {9, -1, 8, "BLUE team won this round!"},  // the red bid missed
  };
  for (const auto& c : kCases) {
    engine().executeMessage({"407"});
    // Seat 0 bids for the red team and seat 1 for the blue team. In the first case blue bids 9 of
    // 13, so red needs more than 4 and its 5 is enough.
    if (c.redBid > 0) engine().executeMessage({"5", "0", std::to_string(c.redBid), "S"});
    if (c.blueBid > 0) engine().executeMessage({"5", "1", std::to_string(c.blueBid), "S"});
    engine().executeMessage({"12", "1", std::to_string(c.lastRowRed), "0", "0", "0"});
    engine().executeMessage({"97"});
    ASSERT_TRUE(drain());
    EXPECT_TRUE(table_.app().stepUntil([&] { return table_.app().shows(c.title); }, 2))
        << c.redBid << " " << c.blueBid << " " << c.lastRowRed;
  }
}

TEST(ClientQuitTest, TheTableEndsFromInsideItsOwnTickAndFromAWidgetsNotification) {
  const struct {
    const char* name;
    // A plain function pointer: the lambdas capture nothing and get the client passed in, since a
    // new table is made for each case.
    void (*leave)(KRMGameEngine&);
  } kCases[] = {
      {"kicked in a message",
       [](KRMGameEngine& client) {
         client.addMessageToQueue("66,0");
         // The message is handled within this call, so the table is closed while the client's own
         // function is still running and has yet to return.
         client.checkMessages();
       }},
      {"the leave button",
       [](KRMGameEngine&) { engine::NotificationCenter::getInstance().post(notification::kLeaveTable); }},
  };
  for (const auto& c : kCases) {
    OfflineTable table;
    const engine::Ref<TableCloser> closer = engine::create<TableCloser>(&table.lobby());
    const engine::WeakRef<KRMDovrinFacade> facade(table.facade());
    const engine::WeakRef<KRMGameEngine> client(table.gameEngine());
    const engine::WeakRef<KRMDovrinGameLayer> scene(table.scene());
    const engine::WeakRef<KRMDataLocator> state(table.state());
    // Leaves the queue empty, so that the single tick of the first case reaches the message that
    // closes the table.
    client->clearMessageQueue();
    c.leave(*client.get());
    // The lobby and the view port must have let go of the table as soon as the call returns; that
    // the objects are really destroyed is checked after three more steps.
    EXPECT_EQ(table.lobby().getFacade(), nullptr) << c.name;
    EXPECT_EQ(table.viewPort().getChildByTag(KRMDovrinFacade::kSceneTag), nullptr) << c.name;
    table.app().step(3);
    EXPECT_FALSE(facade) << c.name;
    EXPECT_FALSE(client) << c.name;
    EXPECT_FALSE(scene) << c.name;
    EXPECT_FALSE(state) << c.name;
  }
}

}  // namespace
}  // namespace dovrin::test
