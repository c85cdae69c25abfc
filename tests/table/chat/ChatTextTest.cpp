// How the table shortens chat texts: the byte limits, the mark, and cuts that never split a character; and
// which size a table text takes, by the face it is set in.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/widgets/Utf8.h"
#include "table/chat/ChatText.h"
#include "table/chat/KRMChatHistory.h"

namespace dovrin::test {
namespace {

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct ClipCase {
  const char* name;
  std::string text;
  std::string expected;
};

TEST(ChatText, LongTextsAreCutOnWholeCharactersAndMarked) {
  const std::string alef = "\u0627";       // two bytes
  const std::string smile = "\U0001F600";  // four bytes
  const ClipCase cases[] = {
      {"empty", "", ""},
      {"twenty bytes stay whole", repeat("a", 20), repeat("a", 20)},
      {"twenty-one bytes keep all and gain the mark", repeat("a", 21), repeat("a", 21) + "..."},
      {"thirty bytes", repeat("b", 30), repeat("b", 30) + "..."},
      {"eighty bytes keep fifty-five", repeat("c", 80), repeat("c", 55) + "..."},
      {"ten Arabic letters are twenty bytes", repeat(alef, 10), repeat(alef, 10)},
      {"a letter ending on the cut stays", "x" + repeat(alef, 40), "x" + repeat(alef, 27) + "..."},
      {"an Arabic letter across the cut is left out", repeat(alef, 40) + "z", repeat(alef, 27) + "..."},
      {"an emoji across the cut is left out", "ab" + repeat(smile, 20), "ab" + repeat(smile, 13) + "..."},
  };
  for (const ClipCase& each : cases) {
    SCOPED_TRACE(each.name);
    const std::string clipped =
        clipChatText(each.text, KRMChatHistory::kSendLimit, KRMChatHistory::kSendKeep);
    EXPECT_EQ(clipped, each.expected);
    EXPECT_EQ(engine::utf8::clean(clipped), clipped);
    EXPECT_EQ(KRMChatHistory::clipForSending(each.text), clipped);
  }
}

TEST(ChatText, ATextTakesTheSizeOfTheFaceItIsSetIn) {
  constexpr float kLatin = 24;
  constexpr float kArabic = 12;
  const std::string greeting = "\u062d\u0638\u0627 \u0633\u0639\u064a\u062f\u0627";  // good luck
  const struct {
    const char* name;
    std::string text;
    float size;
  } cases[] = {
      {"empty", "", kLatin},
      {"Latin", "good luck everyone", kLatin},
      {"Arabic", greeting, kArabic},
      {"a Latin name before Arabic words", "Sara: " + greeting, kArabic},
      {"an Arabic name in a Latin sentence", "\u0639\u0645\u0631 has joined the table", kLatin},
      // One Arabic line among Latin ones is drawn in the Latin face, so the Latin lines must stay readable.
      {"a history mostly of Latin lines", "Omar good luck everyone\n" + greeting + "\nSara thanks, you too",
       kLatin},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_FLOAT_EQ(sizeForScript(each.text, kLatin, kArabic), each.size);
  }
}

}  // namespace
}  // namespace dovrin::test
