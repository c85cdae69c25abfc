// The table client against a scripted game service on loopback: what offline play never sends. The join,
// seating and ready states, the bot message, turn timers and the moves the service makes for a seat, fast
// play, votes, chat, kicks, mutes, sudden death, winnings and spectators.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/KRMModel.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/chat/KRMChatHistory.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/sheet/KRMScoreSheet.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "table/sheet/KRMTabView.h"
#include "table/sheet/KRMWinningsTab.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// Each fixture test starts from a table that the service's grant has already opened, with the
// first join read off. A test then scripts the service through say or sayAndWait, and reads the
// client's answers one at a time with next. Answers form a single stream, so one left unread turns
// up in a later expectation. Silence is tested by asking the client a question it must answer and
// checking that this answer comes first. Messages are comma-separated fields with the code first,
// and a semicolon ends each one.
constexpr int kSpectatorId = 555;
constexpr const char* kGame = "9001,";

class ClientOnlineTest : public ::testing::Test {
 protected:
  // The table is granted during construction, too early for a test body to change anything, so a
  // derived fixture passes its own options here.
  explicit ClientOnlineTest(const OnlineTable::Options& options = {.memberName = "Ali", .guest = true})
      : table_(options) {
    // A fatal assertion cannot be used in a constructor, so the result is checked in SetUp.
    facade_ = table_.grant();
  }

  void SetUp() override {
    ASSERT_NE(facade_, nullptr) << "the service's grant opened no table";
    // Reading the join here takes it out of the stream; otherwise it would be the first answer
    // every test sees. The -1 stands where a later join carries the spectator id.
    EXPECT_EQ(next(), "101,-1,77,9001") << "the first join";
  }

  KRMGameEngine& engine() { return *table_.gameEngine(); }
  KRMDovrinGameLayer& scene() { return *table_.scene(); }
  KRMDataLocator& state() { return *table_.state(); }

  /// The service's messages, with the game id in front of each, as one batch.
  void say(const std::vector<std::string>& messages) {
    // For example, {"19,1", "21,0,7"} goes out as "9001,19,1;9001,21,0,7;".
    std::string batch;
    for (const std::string& message : messages) batch += kGame + message + ";";
    // A fatal failure here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(table_.send(batch));
  }
  /// Says the messages and waits until the client has handled them all: a hand number said behind them
  /// is the mark.
  void sayAndWait(std::vector<std::string> messages) {
    // Each mark is new, the first being 1001, so a hand number left by an earlier call cannot end
    // the wait too soon. The side effect is that the table's hand number is overwritten.
    const int mark = ++marks_;
    messages.push_back("2," + std::to_string(mark));
    say(messages);
    ASSERT_TRUE(table_.waitFor([&] { return table_.gameEngine() && engine().getHandNumber() == mark; }));
  }
  /// The client's next message without the game id in front.
  std::string next() {
    // When no message comes, the placeholder text makes the caller's comparison fail readably,
    // where reading the empty optional would be undefined.
    const std::optional<std::string> message = table_.nextStartingWith(kGame);
    return message ? message->substr(std::string(kGame).size()) : "(nothing)";
  }
  /// What the client sends next, once the service asks for its fast-play count: a probe that shows that
  /// nothing else was sent before it.
  std::string nextBeforeProbe() {
    // The answer is "106,<seat>,<count>", with seat -1 for a spectator. If something else was sent
    // first, that is returned and the 106 stays unread for the following call.
    say({"105"});
    return next();
  }
  bool chatHas(const std::string& part) {
    const std::vector<std::string>& lines = scene().getChatHistory()->getLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  /// Joined as spectator, asked for seat 0 and seated there with the given identities in seats 1 to 3.
  void seatAt0(const std::string& others = "0,0,0") {
    // The spectator id makes the client join again and ask for seat 0. Both answers are read here,
    // so the caller starts with an empty stream. In the seating message 77 is the client's own
    // identity, and a 0 in others leaves that seat empty.
    say({"81," + std::to_string(kSpectatorId)});
    // Eight characters cover the code and the spectator id; the full text of this join is compared
    // in the first test.
    EXPECT_EQ(next().substr(0, 8), "101,555,");
    EXPECT_EQ(next(), "62,555,0");
    sayAndWait({"6,77," + others, "62,555,0"});
  }

  OnlineTable table_;
  KRMDovrinFacade* facade_ = nullptr;
  int marks_ = 1000;
};

TEST_F(ClientOnlineTest, TheFirstSpectatorIdJoinsAndAsksForTheSeatLaterOnesOnlyWatch) {
  say({"81,555"});
  EXPECT_EQ(next(), "101,555,77,9001,1,31,false,8062,0,20,1,1");
  EXPECT_EQ(next(), "62,555,0");
  // The client takes the seat as its own on asking, before the service has confirmed it.
  EXPECT_EQ(engine().getPlaySeat(), 0);
  say({"81,556"});
  // The probe's answer coming first shows that the second id brought neither another join nor a
  // seat request, and its -1 shows that the seat was given up.
  EXPECT_EQ(nextBeforeProbe(), "106,-1,0");
  EXPECT_EQ(engine().getPlaySeat(), -1);
  EXPECT_EQ(engine().getSpectatorId(), 556);
}

TEST(ClientSeatRequest, OnlyAGrantWithoutASeatAsksForSeatZeroAnotherNegativeSeatWatches) {
  const struct {
    const char* seat;
    const char* afterJoin;
  } kCases[] = {{"-1", "62,555,0"}, {"2", "62,555,2"}, {"-2", "106,-1,0"}};
  // The seat arrives in the grant itself, so each case needs a fresh table and a grant written out
  // by hand.
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.seat);
    OnlineTable table({.memberName = "Ali", .guest = true});
    ASSERT_TRUE(table.send(std::string("-10,551,0,9002,") + each.seat + ";"));
    ASSERT_TRUE(table.waitFor([&] { return table.gameEngine() != nullptr; }));
    ASSERT_TRUE(table.nextStartingWith("9002,101,-1,"));
    // The probe travels in the same batch as the spectator id. With seat -2 no seat request
    // precedes its answer, so "106,-1,0" is what follows the join.
    ASSERT_TRUE(table.send("9002,81,555;9002,105;"));
    ASSERT_TRUE(table.nextStartingWith("9002,101,555,"));
    EXPECT_EQ(table.next(), std::string("9002,") + each.afterJoin);
  }
}

TEST_F(ClientOnlineTest, SeatingPostsGameReadyOnceAndMakesThePlayerReadyOnce) {
  NotificationLog log;
  seatAt0();
  // The same seating again must not post the notification a second time, hence the count of 1
  // below.
  sayAndWait({"6,77,0,0,0"});
  const std::vector<std::string> actions = log.actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), action::kGameReady), 1);
  ASSERT_NE(log.last(action::kGameReady), nullptr);
  EXPECT_EQ(log.last(action::kGameReady)->getString("seat"), "0");
  EXPECT_EQ(engine().getOwnSeat(), 0);
  // The four fields are the ready flags of seats 0 to 3. The client's own flag is still 0, so it
  // reports itself ready with "68,0".
  say({"16,0,0,0,0"});
  EXPECT_EQ(next(), "68,0");
  ASSERT_NE(log.last(action::kShowHint), nullptr);
  EXPECT_EQ(log.last(action::kShowHint)->getString("message"), "4");
  // The own flag is still 0 here, yet no second "68,0" may go out: the client remembers that it
  // has reported.
  say({"16,0,1,0,0"});
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, AllSeatsReadyBringTheWornItemOnceAndTheEntryFeeUntilTheServiceAnswers) {
  constexpr int kItem = 169;
  engine::Settings& stored = engine::Settings::getInstance();
  stored.setStringForKey(setting::ClosetId(kItem), "4242");
  stored.setStringForKey(setting::ItemCount(kItem), "3");
  seatAt0("404,404,404");
  KRMUserValueObject* own = state().userAt(0);
  ASSERT_NE(own, nullptr);
  // The item is set on the seated user before the all-ready message, because that message is what
  // sends it and takes one from the stored count, 3 to 2.
  own->setSheeshaID(kItem);
  own->setSheeshaAttributes("glow");
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "111,9001,77,0,4242,glow");
  EXPECT_EQ(stored.getStringForKey(setting::ItemCount(kItem)), "2");
  // Round 0 reads the fee request that followed the item. Round 1 repeats the ready message and
  // must get the fee request alone, so the item is not sent or counted down again.
  for (int round = 0; round < 2; ++round) {
    if (round > 0) say({"16,1,1,1,1"});
    EXPECT_EQ(next(), "109,77,9001,1,0") << round;
  }
  EXPECT_TRUE(engine().isGameStarted());
  // Messages are handled in order, so the fee is already answered when the ready message arrives,
  // and no further request follows.
  say({"110,0,0,0", "16,1,1,1,1"});
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, TheEntryFeeOfTheSelectedLocationIsPaidAndShownWhenTaken) {
  const engine::Ref<KRMModel> model = KRMModel::create();
  // The fee is the last field of the 109 message: 50 from this location, and 0 in the tests that
  // select none.
  model->getuserModel()->setSelectedLocation(engine::Dictionary::create({{"EntryGL", "50"}}));
  facade_->setModel(model.get());
  seatAt0("404,404,404");
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "109,77,9001,1,50");
  // The last field of the answer tells whether the fee was taken. Only with a 1 is the amount
  // expected on screen.
  sayAndWait({"110,0,0,1"});
  EXPECT_TRUE(table_.app().stepUntil([this] { return table_.app().shows("-50"); }, 2));
}

TEST_F(ClientOnlineTest, TheOwnerAsksEveryThirtySecondsToFillTheFirstEmptySeatUntilAllAreReady) {
  seatAt0("88,89,90");
  // The extra half second carries the clock clearly past the interval, so silence cannot come from
  // stopping just short of it.
  table_.app().advance(KRMGameEngine::kBotInterval + 0.5f);
  EXPECT_EQ(nextBeforeProbe(), "106,0,0") << "no seat to fill";
  // Seat 2 loses its player while the others stay, so it is the first empty seat and the one named
  // in "80,9001,2".
  sayAndWait({"6,77,88,0,90"});
  table_.app().advance(KRMGameEngine::kBotInterval);
  EXPECT_EQ(next(), "80,9001,2");
  // Seat 2 is still empty, so the silence checked below comes from all seats being ready, not from
  // a full table.
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "109,77,9001,1,0");
  table_.app().advance(KRMGameEngine::kBotInterval + 0.5f);
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, TurnTimersRunForTheSeatToMoveExceptTheBasicComputerPlayer) {
  seatAt0("88,404,0");
  // Collects the seat numbers with a running timer as digits. One comparison then shows both that
  // the expected timer runs and that no other does.
  const auto running = [this] {
    std::string seats;
    for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) {
      if (scene().getSeatOptions(seat)->isTimerRunning()) seats += std::to_string(seat);
    }
    return seats;
  };
  // The rows run in order on one table, each from the state the last one left. "21,2,8" also has
  // to stop the timer of seat 1, and the row that switches timers off with -1 stays last because
  // it would silence any after it.
  const struct {
    std::vector<std::string> turn;
    const char* running;
  } kCases[] = {
      {{"21,1,7"}, "1"}, {{"21,2,8"}, ""}, {{"22,1,A"}, "1"}, {{"23,0"}, "0"}, {{"19,-1", "21,0,7"}, ""},
  };
  sayAndWait({"19,15"});
  for (const auto& c : kCases) {
    sayAndWait(c.turn);
    EXPECT_EQ(running(), c.running) << c.turn.back();
  }
}

TEST_F(ClientOnlineTest, AnOwnTimerThatRunsOutAsksTheServiceToMoveOnce) {
  seatAt0();
  sayAndWait({"19,1", "21,0,7"});
  EXPECT_EQ(engine().getTimerKind(), 2);
  // Reading the answer keeps the client running until the timer expires. The message carries the
  // seat and the timer kind, here 0 and 2.
  EXPECT_EQ(next(), "46,0,2");
  EXPECT_EQ(engine().getTimerKind(), -1);
  // The kind is -1 by now, so a second end of the same timer has nothing to ask for.
  engine().onTimerEnd();
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, MovesTheServiceMakesForTheOwnSeatGoOutAsTheClientsOwn) {
  seatAt0();
  // The fields are seat, kind and value. For seat 0, kind 2 becomes a 43 message, kind 3 a 42 and
  // kind 4 a 41, so "47,0,2,8" gives "43,0,8,0". The moves for seats 1 and 2 must produce nothing.
  // The closing 0 means that a move made by the service does not count as fast.
  say({"47,0,2,8", "47,1,2,9", "47,0,3,S", "47,2,4,KD", "47,0,4,AS"});
  EXPECT_EQ(next(), "43,0,8,0");
  EXPECT_EQ(next(), "42,0,S,0");
  EXPECT_EQ(next(), "41,0,AS,0");
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, FastPlayIsTimedOnTheFrameClockFromTheRequestToMove) {
  seatAt0();
  const struct {
    const char* request;
    float seconds;
    void (*move)(KRMGameEngine&);
    const char* sent;
  } kCases[] = {
      {"21,0,7", 1.0f, [](KRMGameEngine& c) { c.sendBet(9); }, "43,0,9,1"},
      {"21,0,7", 3.0f, [](KRMGameEngine& c) { c.sendBet(-1); }, "43,0,-1,0"},
      {"23,0", 1.5f, [](KRMGameEngine& c) { c.sendSuitType("H"); }, "42,0,H,1"},
      {"22,0,A", 1.0f, [](KRMGameEngine& c) { c.sendPlayedCard("AS"); }, "41,0,AS,1"},
      {"22,0,A", 3.0f, [](KRMGameEngine& c) { c.sendPlayedCard("KS"); }, "41,0,KS,0"},
      {"22,0,H", 0.5f, [](KRMGameEngine& c) { c.sendPlayedCard("2H"); }, "41,0,2H,1"},
  };
  for (const auto& c : kCases) {
    sayAndWait({c.request});
    table_.app().advance(c.seconds);
    c.move(engine());
    EXPECT_EQ(next(), c.sent) << c.request << " answered after " << c.seconds << " s";
    if (c.sent[std::strlen(c.sent) - 1] == '1') {
      EXPECT_TRUE(table_.app().stepUntil([this] { return table_.app().shows("+FASTPLAY"); }, 1)) << c.sent;
    }
  }
  // Four rows were fast, but the bid and the suit do not enter the count; the two cards do.
  // Answering resets it, so the next probe reads 0.
  EXPECT_EQ(nextBeforeProbe(), "106,0,2") << "two fast cards";
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");
}

TEST_F(ClientOnlineTest, VotesAreRefusedWithAReasonUntilTheyMayBeAsked) {
  // A refusal must show its reason and send nothing. The seat in the probe's answer is taken from
  // the engine because the helper runs both before and after seating.
  const auto refuses = [this](void (KRMGameEngine::*request)(), const std::string& reason) {
    (engine().*request)();
    EXPECT_TRUE(table_.app().stepUntil([&] { return table_.app().shows(reason); }, 2)) << reason;
    EXPECT_EQ(nextBeforeProbe(), "106," + std::to_string(engine().getOwnSeat()) + ",0") << reason;
  };
  EXPECT_FALSE(state().isRoomOwner()) << "a spectator hosts nothing";
  refuses(&KRMGameEngine::requestDraw, "This action is only for the players!");
  seatAt0("404,404,404");
  refuses(&KRMGameEngine::requestDraw, "You cannot request to draw, the game has not started yet!");
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "109,77,9001,1,0");
  engine().requestDraw();
  EXPECT_EQ(next(), "601,77");
  engine().requestRestartFattiyeh();
  EXPECT_EQ(next(), "603,77");
  // The first request used up the allowance. The 97 message below renews it, and its answer "40,0"
  // has to be read before the next request is compared.
  refuses(&KRMGameEngine::requestRestartFattiyeh, "This option is only available once per fatteyeh...");
  say({"97"});
  EXPECT_EQ(next(), "40,0");
  engine().requestRestartFattiyeh();
  EXPECT_EQ(next(), "603,77");
  engine().drawConfirmed();
  EXPECT_EQ(next(), "601,77,1");
  // Refusing a different vote leaves the open draw vote alone, so the kind stays 1 until the 91
  // message clears it.
  engine().restartGameCanceled();
  EXPECT_EQ(next(), "604,77,0");
  EXPECT_EQ(engine().getVoteKind(), 1);
  say({"91,2,20,12,0,0"});
  EXPECT_EQ(next(), "40,0");
  EXPECT_EQ(engine().getVoteKind(), 0);
}

/// A vote is settled by its own result: a redeal settles only a vote to deal again, and a refusal ends any.
TEST_F(ClientOnlineTest, AVoteAboutTheGameLastsAcrossARedealAndARefusalEndsIt) {
  seatAt0("404,404,404");
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "109,77,9001,1,0");
  struct Case {
    void (KRMGameEngine::*answer)();
    std::vector<std::string> received;
    int kindAfter;
  };
  // Answering yes opens a vote of kind 1 for a draw or 3 for restarting the game. Rows may leave a
  // vote open, since the next row's answer replaces it. Message 93 ends only the redeal vote,
  // while codes 14, 15 and 16 in a 15 message end the vote they follow, and 13 does not.
  const Case cases[] = {
      {&KRMGameEngine::drawConfirmed, {"93"}, 1},
      {&KRMGameEngine::restartGameConfirmed, {"93"}, 3},
      {&KRMGameEngine::restartFatteyehConfirmed, {"93"}, 0},
      {&KRMGameEngine::drawConfirmed, {"15,14,0,0,1"}, 0},
      {&KRMGameEngine::restartFatteyehConfirmed, {"15,15,0,0,1"}, 0},
      {&KRMGameEngine::restartGameConfirmed, {"15,16,0,0,1"}, 0},
      {&KRMGameEngine::drawConfirmed, {"15,13,0,1,|,1"}, 1},
  };
  for (const Case& c : cases) {
    (engine().*c.answer)();
    // Takes the vote's message out of the stream uncompared, as only the kind matters here.
    next();
    sayAndWait(c.received);
    EXPECT_EQ(engine().getVoteKind(), c.kindAfter) << c.received.front();
  }
  // The draw vote still open across the redeal ends the game as a draw, not with a winner.
  engine().drawConfirmed();
  next();
  sayAndWait({"93", "91,2,20,12,0,0"});
  EXPECT_FALSE(table_.app().shows("RED team Won!"));
  EXPECT_EQ(engine().getVoteKind(), 0);
}

TEST_F(ClientOnlineTest, QuittingAStartedGameAsksTheServiceWhatItCostsAndAsksAgain) {
  const auto asks = [this](const std::string& question) {
    return table_.app().stepUntil([&] { return table_.app().shows(question); }, 2);
  };
  engine().requestQuitGame();
  EXPECT_TRUE(asks("Are you sure you want to quit this game?"));
  // The question appears at once and no 72 message is sent, unlike in the started game below.
  EXPECT_EQ(nextBeforeProbe(), "106,-1,0") << "no penalty before the game starts";
  seatAt0("404,404,404");
  say({"16,1,1,1,1"});
  EXPECT_EQ(next(), "109,77,9001,1,0");
  engine().requestQuitGame();
  EXPECT_EQ(next(), "72,0,3");
  // The question waits for this answer and shows the cost without its sign: -25 becomes "lose 25
  // points".
  sayAndWait({"72,77,-25"});
  EXPECT_TRUE(asks(
      "You are about to quit the table, you will lose 25 points, would you like to confirm your action?"));
}

TEST_F(ClientOnlineTest, ReceivedChatIsDecodedAndCleanedOfSeparators) {
  // In the text, 2Xx@xX2 turns into a backquote, %20 into a space, and both the star and 3Xx@xX3
  // into a bar. The name gets the same treatment, so "Bo*b" shows as "Bo|b".
  sayAndWait({"69,Bo*b,hi2Xx@xX2%20there*3Xx@xX3"});
  EXPECT_TRUE(chatHas("Bo|b"));
  EXPECT_TRUE(chatHas("hi` there||"));
}

TEST_F(ClientOnlineTest, KicksAndMutesSpeakThroughTheChat) {
  NotificationLog log;
  // The chat lines name the player, so identity 88 needs a roster entry with a name before the
  // kick and the mute arrive.
  state().getUsersList()->addOfflineUser("88", "Sami", 1);
  seatAt0("88,0,0");
  sayAndWait({"66,1", "67,404", "67,99"});
  EXPECT_TRUE(chatHas("the host has kicked Sami out of the table."));
  // The first 77 is the message code and the second the client's own identity. The list replaces
  // the muted ids as a whole, and -1 empties it.
  sayAndWait({"77,77,88"});
  EXPECT_TRUE(chatHas("You have been muted by the host of this table"));
  EXPECT_TRUE(chatHas("the host has muted Sami"));
  EXPECT_EQ(engine().getMutedIds(), (std::vector<std::string>{"77", "88"}));
  sayAndWait({"77,-1"});
  EXPECT_TRUE(chatHas("You have been unmuted by the host of this table"));
  EXPECT_TRUE(chatHas("the host has unmuted Sami"));
  EXPECT_TRUE(engine().getMutedIds().empty());
  // Up to here others were kicked and the client itself was only muted, so nothing may have told
  // it to leave. Its own identity in a 67 message does.
  EXPECT_EQ(log.last(action::kQuitGameWithMessage), nullptr);
  sayAndWait({"67,77"});
  ASSERT_NE(log.last(action::kQuitGameWithMessage), nullptr);
  EXPECT_EQ(log.last(action::kQuitGameWithMessage)->getString("message"),
            "The host of the table has kicked you out of the game");
}

TEST_F(ClientOnlineTest, SuddenDeathFollowsTheServicesClockAndRunsOnlyWhileBidding) {
  sayAndWait({"4,120", "1,2"});
  EXPECT_TRUE(table_.app().shows("02:00"));
  table_.app().advance(2.5f);
  EXPECT_FALSE(table_.app().shows("02:00"));
  // The state changes before the clock is set, so "01:00" must still stand after 2.5 seconds,
  // where "02:00" had moved on in state 2.
  sayAndWait({"1,4", "4,60"});
  table_.app().advance(2.5f);
  EXPECT_TRUE(table_.app().shows("01:00"));
}

TEST_F(ClientOnlineTest, WinningsShowTheirTabButtonAndSpectatorsJoinTheRoster) {
  KRMTabView* tabs = scene().getScoreSheetHolder()->getScoreSheet()->getTabView();
  sayAndWait({"97"});
  EXPECT_FALSE(tabs->getWinningsTabButton()->isVisible());
  sayAndWait({"107,11,22,33,44,55,66,1"});
  EXPECT_TRUE(tabs->getWinningsTabButton()->isVisible());
  // A reference to the live tab, so the same labels can be read again after the second message.
  const KRMWinningsTab& winnings = *scene().getScoreSheetHolder()->getScoreSheet()->getWinningsTab();
  // The first winnings message gives its second and third values in swapped places.
  const auto shown = [&] {
    return std::vector<std::string>{winnings.getGamePoints()->getString(),
                                    winnings.getSocialBonus()->getString(),
                                    winnings.getUnlockBonus()->getString(),
                                    winnings.getFastBonus()->getString(), winnings.getTotalGL()->getString()};
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"11", "33", "22", "44", "66"}));
  // This message has another layout than 107: the unlock bonus is its fourth value and the total
  // its fifth.
  sayAndWait({"117,1,2,3,4,5,6,7"});
  EXPECT_EQ(winnings.getGamePoints()->getString(), "1");
  EXPECT_EQ(winnings.getUnlockBonus()->getString(), "4");
  EXPECT_EQ(winnings.getTotalGL()->getString(), "5");
  // The second message counts three spectators but names one, so it is dropped whole and 90 never
  // enters the roster.
  sayAndWait({"10,2,88,89", "10,3,90"});
  EXPECT_NE(state().getUsersList()->userByIdent("89"), nullptr);
  EXPECT_EQ(state().getUsersList()->userByIdent("90"), nullptr);
}

// Joins under a name that contains all three separators, so that a sent chat line has to clean the
// name as well as the text.
class ClientChatNameTest : public ClientOnlineTest {
 protected:
  ClientChatNameTest() : ClientOnlineTest({.memberName = "A,l*i;", .guest = true}) {}
};

TEST_F(ClientChatNameTest, SentChatCarriesNoSeparatorInTheNameOrTheText) {
  // Empty text sends nothing; otherwise its message would be read below in place of the second
  // one.
  engine().sendChatMessage("");
  engine().sendChatMessage("a,b;c*d");
  // Commas and semicolons become backquotes and stars become bars, so only the commas between
  // fields remain: "a,b;c*d" leaves as "a`b`c|d".
  EXPECT_EQ(next(), "69,A`l|i`,a`b`c|d");
}

}  // namespace
}  // namespace dovrin::test
