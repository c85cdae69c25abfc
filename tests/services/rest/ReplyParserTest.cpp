#include <gtest/gtest.h>

#include <random>

#include "platform/engine/base/Array.h"
#include "services/rest/JsonReader.h"
#include "services/rest/ReplyParser.h"
#include "tests/services/rest/RestRecorders.h"

namespace dovrin {
namespace {

constexpr std::string_view kArrayReply =
    R"([{"Id":9007199254740993,"ScreenName":"a}b","Member":{"Level":"3"}},{"Id":-12.5e1,"Tags":["x",true,null]}])";
constexpr std::string_view kObjectReply =
    R"({"Total":"2","Items":[{"Id":"1"},{"Id":"2","Text":"say \"}\""}]})";
constexpr std::string_view kXmlReply =
    "<Member><Id>5</Id><Friends><Friend><Name>A</Name></Friend></Friends></Member>";

/// Every prefix of a reply, as a cut-off transfer would leave it: the parse never fails on the inside, and
/// its outcome follows from how the text begins.
TEST(ReplyParser, EveryCutOffReplyGivesAnAnswerOrAnError) {
  for (const std::string_view reply : {kArrayReply, kObjectReply, kXmlReply}) {
    for (std::size_t length = 0; length <= reply.size(); ++length) {
      const std::string_view text = reply.substr(0, length);
      const auto parsed = parseReply(text);
      if (text.empty() || (text.starts_with('{') && length < reply.size())) {
        EXPECT_FALSE(parsed) << text;
      } else if (text.starts_with("[{")) {
        ASSERT_TRUE(parsed) << text;
        const auto list = parsed->getArray("data");
        ASSERT_TRUE(list) << text;
        for (const auto& item : *list) EXPECT_TRUE(dynamic_cast<engine::Dictionary*>(item.get())) << text;
      } else if (text.starts_with('<')) {
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->getString("RegisterStatusId"), "1");
      }
    }
  }
  EXPECT_EQ(
      test::describe(parseReply(kArrayReply).get()),
      R"({data:[{Id:"9007199254740993",ScreenName:"a}b",Member:{Level:"3"}},{Id:"-125",Tags:["x",true,null]}]})");
}

/// Seeded damage to valid replies: a reply that still parses as JSON reaches the delegate as that value, and
/// an object that no longer parses is an error.
TEST(ReplyParser, DamagedRepliesAreReadWholeOrRefused) {
  std::mt19937 random(20241229);
  const std::string_view alphabet = "{}[]\",:\\-+.eE0123456789 truefalsnl<>/";
  int stillValid = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text(round % 2 ? kArrayReply : kObjectReply);
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes; ++i) text[random() % text.size()] = alphabet[random() % alphabet.size()];
    const auto value = readJson(text);
    const auto parsed = parseReply(text);
    stillValid += value ? 1 : 0;
    if (value && text.front() == '{') {
      EXPECT_EQ(test::describe(parsed.get()), test::describe(value.get())) << text;
    } else if (value && text.front() == '[') {
      ASSERT_TRUE(parsed) << text;
      EXPECT_EQ(test::describe(parsed->get("data").get()), test::describe(value.get())) << text;
    } else if (text.front() == '{') {
      EXPECT_FALSE(parsed) << text;
    }
  }
  EXPECT_GT(stillValid, 100);  // the damage leaves enough valid texts to compare
}

TEST(ReplyParser, NumbersKeepTheirWholeValue) {
  const std::pair<const char*, const char*> numbers[] = {
      {"9223372036854775807", "9223372036854775807"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"-0", "0"},
      {"0.99", "0"},
      {"-7.9", "-7"},
      {"2E3", "2000"},
      {"1e-3", "0"},
      {"-1e400", "-9223372036854775808"},
  };
  for (const auto& [written, read] : numbers) {
    const auto list = readJson(std::string("[") + written + "]");
    ASSERT_TRUE(list) << written;
    EXPECT_EQ(dynamic_cast<engine::Array&>(*list).getString(0), read) << written;
  }
}

}  // namespace
}  // namespace dovrin
