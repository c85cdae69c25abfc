// The relay message that carries a gesture to the other players: who gets it, and a payload that reaches
// them whole, whatever the players are called.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/protocol/Escaping.h"
#include "services/rest/JsonReader.h"
#include "table/gestures/GestureRelay.h"

namespace dovrin {
namespace {

struct RecipientCase {
  std::array<int, 4> ids;
  const char* recipients;
  int count;
};

TEST(GestureRelay, GoesToEverySeatButTheBasicComputerPlayer) {
  const RecipientCase cases[] = {
      {{5001, 404, 0, 5002}, "5001,0,5002, 0", 3},
      {{77, 78, 79, 80}, "77,78,79,80, 0", 4},
      {{404, 404, 404, 404}, " 0", 0},
      {{505, 0, 0, 0}, "505,0,0,0, 0", 4},
  };
  for (const RecipientCase& each : cases) {
    int count = -1;
    EXPECT_EQ(gestureRecipients(each.ids, count), each.recipients);
    EXPECT_EQ(count, each.count) << each.recipients;
  }
}

TEST(GestureRelay, FieldsAreTheLobbyMarkTheCodeTheRecipientsAndTheEscapedJson) {
  const GestureSend send{
      .senderName = "Ali", .targetName = "Omar", .gestureId = 171, .targetSeat = 2, .senderSeat = 0};
  EXPECT_EQ(gesturePayload(send),
            R"({"text":"Ali [Face Slap] Omar","motionId":"171","target":"2","sender":"0"})");
  const std::vector<std::string> fields = gestureRelayFields(send, {5001, 404, 0, 5002});
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0], "-10");
  EXPECT_EQ(fields[1], "503");
  EXPECT_EQ(fields[2], "3");
  EXPECT_EQ(fields[3], "5001,0,5002, 0");
  EXPECT_EQ(fields[4], encode(gesturePayload(send)));
  EXPECT_TRUE(gestureRelayFields({.gestureId = 170}, {1, 2, 3, 4}).empty()) << "a booster is no gesture";
}

/// Names that would break the message or rewrite the JSON if they were pasted into it.
TEST(GestureRelay, NoNameChangesWhatTheReceiverReads) {
  const char* const names[] = {
      R"(Bob","motionId":"175)",          // closes the text
      R"(x%22,%22motionId%22%3A%22175)",  // the same, in the form the receiver unescapes
      R"(back\slash\)",                   // the receiver reads a backslash as a quote
      "semi;colon,comma*star {brace} [bracket]",
      "\xD8\xB9\xD9\x84\xD9\x8A",  // Arabic letters
      "tab\tnew\nline",
      "2Xx@xX2",  // an escape sequence itself
  };
  for (const char* name : names) {
    const GestureSend send{
        .senderName = name, .targetName = name, .gestureId = 173, .targetSeat = 3, .senderSeat = 1};
    const std::vector<std::string> fields = gestureRelayFields(send, {1, 2, 3, 4});
    ASSERT_EQ(fields.size(), 5u) << name;
    EXPECT_EQ(fields[4].find_first_of(",;* "), std::string::npos) << name << " splits the message";
    const engine::Ref<engine::Dictionary> read = readJsonObject(decode(fields[4]));
    ASSERT_TRUE(read) << name << " gives " << decode(fields[4]);
    EXPECT_EQ(read->keys(), (std::vector<std::string>{"text", "motionId", "target", "sender"})) << name;
    EXPECT_EQ(read->getString("motionId"), "173") << name;
    EXPECT_EQ(read->getString("target"), "3") << name;
    EXPECT_EQ(read->getString("sender"), "1") << name;
    EXPECT_NE(read->getString("text").find(" [Throw Sandal] "), std::string::npos) << name;
  }
}

TEST(GestureRelay, ArabicNamesArriveAsTheyWereWritten) {
  const std::string arabic = "\xD8\xB9\xD9\x84\xD9\x8A";
  const GestureSend send{.senderName = arabic, .targetName = "Omar", .gestureId = 185};
  const engine::Ref<engine::Dictionary> read =
      readJsonObject(decode(gestureRelayFields(send, {1, 2, 3, 4}).at(4)));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getString("text"), arabic + " [Clap] Omar");
}

}  // namespace
}  // namespace dovrin
