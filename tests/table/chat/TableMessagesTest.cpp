// The table's messages, votes and chat through a whole online table, its game service scripted on
// loopback: the votes another player opens and what the answers send, the answers spoken by the figures,
// the service's notices, the quit question, chat typed and received, and pictures of the table with the
// chat and a vote open in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "services/roster/KRMUsersList.h"
#include "table/chat/KRMChatHistory.h"
#include "table/chat/KRMGenericMessagePopup.h"
#include "table/chat/KRMHistoryTab.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"
#include "tests/table/chat/ChatFixture.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// The trailing comma belongs to the prefix: say() puts it before each message and next() strips it
// by its length, so "9001,62,555,0" on the wire is compared as "62,555,0".
constexpr const char* kGame = "9001,";
/// The other three seats, in seat order from 1; the first has a name, the others none yet.
constexpr const char* kOthers = "5001,5002,5003";

// Plays the service's side of a join, so that a test starts with member 77 in seat 0 and members
// 5001 to 5003 in seats 1 to 3. say() speaks as the service, next() reads what the client sent,
// and the accessors look into the open table.
class TableMessagesTest : public ::testing::Test {
 protected:
  explicit TableMessagesTest(std::string language = "en")
      : table_(OnlineTable::Options{.language = std::move(language), .memberName = "Ali", .guest = true}) {
    // ASSERT macros cannot be used in a constructor, so a null result is only stored here; SetUp
    // stops on it before an accessor can dereference a missing table.
    facade_ = table_.grant();
  }

  // Walks through the join in the order the client expects: its first 101 carries -1, the 81 reply
  // hands it 555, and the client then repeats the 101 with 555 and sends a 62. Only after that
  // does the seat list go out.
  void SetUp() override {
    ASSERT_NE(facade_, nullptr) << "the service's grant opened no table";
    ASSERT_EQ(next(), "101,-1,77,9001") << "the first join";
    say({"81,555"});
    // Eight characters are the code and the new number with both commas; the rest of the repeated
    // join is left open.
    ASSERT_EQ(next().substr(0, 8), "101,555,");
    ASSERT_EQ(next(), "62,555,0");
    say({std::string("6,77,") + kOthers, "62,555,0"});
    // The messages travel over loopback, so their effect has to be waited for. The condition
    // covers both sides of the seating: a figure in the scene and, for the last seat of the list,
    // a user in the state.
    ASSERT_TRUE(table_.waitFor([&] { return scene().getCharacter(1) && state().userAt(3) != nullptr; }));
    ASSERT_EQ(state().getSeatNumber(), 0);
    // Seat 1 gets a name while seat 3 stays without one; the vote cases need both, "Sara" for one
    // question and "5003" for another.
    state().getUsersList()->userByIdent("5001")->setUsername("Sara");
    table_.service().poll();
    table_.drain();
  }

  // These accessors fetch the part anew on each call and dereference it unchecked, so they may be
  // used only while the table is open.
  KRMDovrinGameLayer& scene() { return *table_.scene(); }
  KRMDataLocator& state() { return *table_.state(); }
  KRMGenericMessagePopup& popup() { return *scene().getMessagePopup(); }
  KRMChatHistory& chat() { return *scene().getChatHistory(); }
  std::string bubble(int seat) { return scene().getCharacter(seat)->getBubbleText()->getString(); }

  // Joins the messages into one batch, each with the game id in front and a semicolon behind:
  // say({"81,555"}) sends "9001,81,555;". A failed ASSERT in here returns from this helper, not
  // from the test that called it.
  void say(const std::vector<std::string>& messages) {
    std::string batch;
    for (const std::string& message : messages) batch += kGame + message + ";";
    ASSERT_TRUE(table_.send(batch));
  }
  /// The client's next message without the game id in front.
  std::string next() {
    // With no message the placeholder text is returned, so a comparison fails with a readable
    // value instead of reading an empty optional.
    const std::optional<std::string> message = table_.nextStartingWith(kGame);
    return message ? message->substr(std::string(kGame).size()) : "(nothing)";
  }
  // A box left open by an earlier step satisfies this as well, so a test has to close one question
  // before it waits for the next.
  bool waitForPopup() {
    return table_.waitFor([&] { return popup().isVisible(); });
  }
  // Compares whole lines, so the caller gives the sender and the text as the history joins them,
  // for example "Omar good game".
  bool chatHas(const std::string& line) {
    const std::vector<std::string>& lines = chat().getLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  void screenshot(const std::string& name) { saveScreenshot(table_.app(), name); }

  OnlineTable table_;
  KRMDovrinFacade* facade_ = nullptr;
};

class ArabicTableMessagesTest : public TableMessagesTest {
 protected:
  ArabicTableMessagesTest() : TableMessagesTest("ar") {}
};

// One vote from question to reply: the service's message, what the box and the figure show, and
// what the client must send after the tap.
struct VoteCase {
  const char* message;
  std::string question;
  // Seat of the figure that asks. 0 also marks a requester who holds no seat, for whom the stored
  // vote requester must stay as it was.
  int speaker;
  TextId speech;
  bool agree;
  // The code differs by vote, 601 for a draw, 603 for the deal and 604 for the game; then come the
  // member id and 1 for yes or 0 for no.
  const char* answer;
};

TEST_F(TableMessagesTest, AVoteIsAskedByNameOrIdAndAnsweredWithTheButtons) {
  const VoteCase cases[] = {
      {"15,7,0,0,|,5001", "Sara " + localizedText(TextId::RequestsDraw), 1, TextId::DrawQuestion, true,
       "601,77,1"},
      // The deal vote always names the member id; a member whose name has not come yet is named by it too.
      {"15,9,0,0,|,5001", "5001 " + localizedText(TextId::RequestsRestartFattiyeh), 1,
       TextId::RestartFattiyehQuestion, false, "603,77,0"},
      {"15,11,0,0,|,5003", "5003 " + localizedText(TextId::RequestsRestartGame), 3,
       TextId::RestartGameQuestion, true, "604,77,1"},
      // A requester who has left the room: his id, and seat 0's figure speaks for him.
      {"15,7,0,0,|,6000", "6000 " + localizedText(TextId::RequestsDraw), 0, TextId::DrawQuestion, false,
       "601,77,0"},
  };
  for (const VoteCase& each : cases) {
    SCOPED_TRACE(each.message);
    // Has to be read before the vote is sent. The third case leaves 3 here, and the fourth, whose
    // requester 6000 is in no seat, must still find 3 afterwards.
    const int requesterBefore = state().getVoteRequester();
    say({each.message});
    ASSERT_TRUE(waitForPopup());
    EXPECT_EQ(popup().getMessageLabel()->getString(), each.question);
    EXPECT_EQ(bubble(each.speaker), localizedText(each.speech));
    EXPECT_EQ(state().getVoteRequester(), each.speaker == 0 ? requesterBefore : each.speaker);
    table_.app().tap(*(each.agree ? popup().getYesButton() : popup().getNoButton())->getMenuItem());
    EXPECT_EQ(next(), each.answer);
    // The cases share one table, so the box must be closed again or the next wait would end on the
    // old question.
    EXPECT_FALSE(popup().isVisible());
  }
}

TEST_F(TableMessagesTest, EverySeatButTheRequesterSpeaksItsAnswer) {
  say({"15,7,0,0,|,5001"});
  ASSERT_TRUE(waitForPopup());
  table_.app().tap(*popup().getYesButton()->getMenuItem());
  ASSERT_EQ(next(), "601,77,1");
  // The seats before the bar are those that answered and the field after it is the answer: yes
  // from seats 0 to 3, then no from seats 1 and 2. Seat 1 is in both lists although it asked,
  // which shows that its figure is passed over.
  say({"15,13,0,0,1,2,3,|,1", "15,13,0,1,2,|,0"});
  ASSERT_TRUE(table_.waitFor([&] { return bubble(3) == localizedText(TextId::Yes); }));
  // Checked before the next wait, since the second message of the batch turns seat 2 from yes to
  // no.
  EXPECT_EQ(bubble(0), localizedText(TextId::Yes));
  EXPECT_EQ(bubble(2), localizedText(TextId::Yes));
  ASSERT_TRUE(table_.waitFor([&] { return bubble(2) == localizedText(TextId::No); }));
  // The requester's figure keeps his question through every answer.
  EXPECT_EQ(bubble(1), localizedText(TextId::DrawQuestion));
  EXPECT_FALSE(popup().isVisible());
}

TEST_F(TableMessagesTest, NoticesReachOnlyTheirSeatsAndSuddenDeathClosesByItself) {
  // Gives seat 2 a bubble, so that there is something for the notice to shrink.
  scene().playerSays(2, "Hi");
  // The first notice is for seats 2 and 3 and the second for seats 1 and 0. The foreign one goes
  // first: if it were shown, the wait would end on the wrong text.
  say({"15,4,0,2,3", "15,3,0,1,0"});
  ASSERT_TRUE(waitForPopup());
  EXPECT_EQ(popup().getMessageLabel()->getString(), localizedText(TextId::OnlyHumanCannotStand));
  EXPECT_FALSE(popup().getYesButton()->isVisible());
  EXPECT_LT(scene().getCharacter(2)->getBubble()->getScale(), 1) << "the notice hides the bubbles first";
  // A notice has no buttons, so a plain tap in the picture is what closes it.
  table_.app().tapAt({240, 160});
  EXPECT_FALSE(popup().isVisible());

  // This one is looked for in the whole picture and not in the message box, and it has to
  // disappear without a tap.
  say({"15,19,0,0"});
  ASSERT_TRUE(table_.waitFor([&] { return table_.app().shows(localizedText(TextId::SuddenDeath)); }));
  EXPECT_TRUE(
      table_.app().stepUntil([&] { return !table_.app().shows(localizedText(TextId::SuddenDeath)); }, 4));

  say({"15,6,0,0"});
  ASSERT_TRUE(waitForPopup());
  EXPECT_EQ(popup().getMessageLabel()->getString(), localizedText(TextId::ServerDown));
  EXPECT_TRUE(popup().getQuitOnClose());
}

TEST_F(TableMessagesTest, ChatTypedAtTheTableGoesOutCutAndChatReceivedShowsTwice) {
  table_.app().tap("Misc/Chat_button.png");
  ASSERT_TRUE(chat().isVisible());
  EXPECT_TRUE(chat().getTextField()->isAttachedToKeyboard());
  table_.app().type("hello there");
  table_.app().pressEnter();
  const std::string sent = next();
  EXPECT_EQ(sent.substr(0, 3), "69,");
  // The text is the last field, so it is taken from behind the last comma; this works because the
  // typed text holds no comma itself.
  EXPECT_EQ(sent.substr(sent.rfind(',') + 1), "hello there");

  // The leading "a" puts the two-byte letters at odd offsets, where a cut by bytes can easily
  // split one. Of the 81 bytes typed, "a" and 27 whole letters remain, 55 bytes, followed by three
  // dots.
  std::string letters;
  for (int i = 0; i < 40; ++i) letters += "\u0645";  // two bytes each
  // The field needs the keyboard again before the second text. The point is given in the field's
  // own coordinates and converted, because the tap is made in world coordinates.
  table_.app().tapAt(chat().getTextField()->convertToWorldSpace({20, 20}));
  ASSERT_TRUE(chat().getTextField()->isAttachedToKeyboard());
  table_.app().type("a" + letters);
  table_.app().pressEnter();
  const std::string cut = next();
  std::string kept = "a";
  for (int i = 0; i < 27; ++i) kept += "\u0645";
  EXPECT_EQ(cut.substr(cut.rfind(',') + 1), kept + "...");

  say({"69,Omar,good game"});
  ASSERT_TRUE(table_.waitFor([&] { return chatHas("Omar good game"); }));
  // The same message is joined differently in the two places: with a space in the history, with a
  // colon in the tab.
  EXPECT_EQ(scene().getHistoryTab()->getLowerLine()->getString(), "Omar: good game");
  table_.app().tap(*chat().getCloseButton()->getMenuItem());
  EXPECT_FALSE(chat().isVisible());
}

TEST_F(TableMessagesTest, LeavingIsAskedAndOnlyAYesLeaves) {
  // Created before the first answer, so it records both. A count of 1 at the end therefore also
  // shows that the no asked for no quit.
  NotificationLog log;
  say({"72,77,12"});
  ASSERT_TRUE(waitForPopup());
  EXPECT_EQ(popup().getMode(), KRMGenericMessagePopup::kQuitTable);
  EXPECT_NE(popup().getMessageLabel()->getString().find("12"), std::string::npos);
  table_.app().tap(*popup().getNoButton()->getMenuItem());
  EXPECT_FALSE(popup().isVisible());
  scene().requestQuitGame("Leave?", true);
  table_.app().tap(*popup().getYesButton()->getMenuItem());
  const std::vector<std::string> actions = log.actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), action::kQuitGame), 1);
}

TEST_F(TableMessagesTest, Pictures) {
  for (const char* line :
       {"69,Omar,good luck everyone", "69,Sara,thanks you too",
        "69,\u0644\u064a\u0646\u0627,\u0645\u064a\u0646 \u0628\u064a\u0628\u0644\u0634\u061f",
        "69,Lina,who leads?"})
    say({line});
  ASSERT_TRUE(table_.waitFor([&] { return chat().getLines().size() >= 4; }));
  table_.app().step(30);
  screenshot("table_history_tab_en");
  table_.app().tap("Misc/Chat_button.png");
  table_.app().type("my turn");
  // Taken before Enter, while the text is still in the field.
  screenshot("table_chat_typing_en");
  table_.app().pressEnter();
  screenshot("table_chat_en");
  // The chat is closed first so that it does not cover the vote in the last picture.
  table_.app().tap(*chat().getCloseButton()->getMenuItem());
  say({"15,7,0,0,|,5001"});
  ASSERT_TRUE(waitForPopup());
  table_.app().step(30);
  screenshot("table_vote_en");
}

TEST_F(ArabicTableMessagesTest, Pictures) {
  say({"69,\u0639\u0645\u0631,\u062d\u0638\u0627 \u0633\u0639\u064a\u062f\u0627", "69,Sara,thanks you too",
       "69,\u0644\u064a\u0646\u0627,\u0645\u064a\u0646 \u0628\u064a\u0628\u0644\u0634\u061f"});
  ASSERT_TRUE(table_.waitFor([&] { return chat().getLines().size() >= 3; }));
  table_.app().step(30);
  screenshot("table_history_tab_ar");
  table_.app().tap("Misc/Chat_button.png");
  table_.app().pressEnter();
  screenshot("table_chat_ar");
  table_.app().tap(*chat().getCloseButton()->getMenuItem());
  say({"15,11,0,0,|,5001"});
  ASSERT_TRUE(waitForPopup());
  table_.app().step(30);
  screenshot("table_vote_ar");
}

/// A spectator hears only the answers addressed to the spectators as well.
class SpectatorMessagesTest : public TableMessagesTest {
 protected:
  // Replaces the seated join. The list has 0 where the other SetUp has 77, so the local member
  // appears in no seat and the seat number stays at -1.
  void SetUp() override {
    ASSERT_NE(facade_, nullptr) << "the service's grant opened no table";
    ASSERT_EQ(next(), "101,-1,77,9001") << "the first join";
    say({std::string("6,0,") + kOthers});
    ASSERT_TRUE(table_.waitFor([&] { return state().userAt(3) != nullptr; }));
    ASSERT_EQ(state().getSeatNumber(), -1);
  }
};

TEST_F(SpectatorMessagesTest, HearsVoteAnswersOnlyWhenTheyAreForSpectatorsToo) {
  // Seats run from 0 to 3, and a 4 in the list addresses the spectators. The message without it
  // goes first: once seat 3 has spoken, the earlier one has been dealt with too, so the empty
  // bubbles of seats 1 and 2 are not just late.
  say({"15,13,0,1,2,|,1", "15,13,0,3,4,|,0"});
  ASSERT_TRUE(table_.waitFor([&] { return bubble(3) == localizedText(TextId::No); }));
  EXPECT_EQ(bubble(1), "");
  EXPECT_EQ(bubble(2), "");
}

/// Offline, a yes to leaving brings the menu music back before the table goes.
TEST(OfflineTableMessages, AYesToLeavingRestartsTheMenuMusic) {
  OfflineTable table;
  NotificationLog log;
  // Silence beforehand makes the later check mean something: music that plays then was started by
  // the yes.
  KRMSoundManager::getInstance()->stopMusic();
  table.scene()->requestQuitGame("Leave?", true);
  table.app().tap(*table.scene()->getMessagePopup()->getYesButton()->getMenuItem());
  EXPECT_TRUE(KRMSoundManager::getInstance()->isMusicPlaying());
  const std::vector<std::string> actions = log.actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), action::kQuitGame), 1);
}

/// The answers of a vote hold the next table message back for ten ticks, so that they can be read.
TEST(OfflineTableMessages, VoteAnswersHoldTheTableBackForTenTicks) {
  constexpr int kMarkTurnTime = 45;
  OfflineTable table;
  KRMGameEngine& engine = *table.gameEngine();
  // With the timer stopped, the loop below is the only thing that ticks the client, so the count
  // is exact.
  engine.stopPoller();
  engine.executeMessage({"6", "1", "404", "404", "404"});  // seated, with the computer player around
  engine.clearMessageQueue();
  engine.addMessageToQueue("15,13,0,1,2,|,1");
  engine.addMessageToQueue("19," + std::to_string(kMarkTurnTime));
  int ticks = 0;
  // The changed turn time shows that the second message was handled. The bound of 100 ends the
  // loop if that message is lost, and the last check then fails.
  while (table.facade()->settings().turnTime != kMarkTurnTime && ticks < 100) {
    engine.checkMessages();
    ++ticks;
  }
  EXPECT_EQ(table.scene()->getCharacter(1)->getBubbleText()->getString(), localizedText(TextId::Yes));
  EXPECT_EQ(table.scene()->getCharacter(2)->getBubbleText()->getString(), localizedText(TextId::Yes));
  // One tick for each of the two messages and ten held back between them.
  EXPECT_GE(ticks, 2 + 10);
  EXPECT_LT(ticks, 100);
}

}  // namespace
}  // namespace dovrin::test
