// Escaping free text for one field of a table or lobby message.
#include "rules/protocol/Escaping.h"

#include <gtest/gtest.h>

namespace dovrin {
namespace {

// The comma gets a mark of its own, 2Xx@xX2, while the other characters escaped here become
// percent codes.
TEST(Escaping, EncodesJsonForOneFieldAndDecodesItBack) {
  const std::string json = R"({"text":"hi, you"})";
  const std::string encoded = encode(json);
  EXPECT_EQ(encoded, "%7B%22text%22%3A%22hi2Xx@xX2%20you%22%7D");
  EXPECT_EQ(encoded.find_first_of(",;* "), std::string::npos);
  EXPECT_EQ(decode(encoded), json);
  EXPECT_EQ(decode(encode("a*b;c,d")), "a*b;c,d");
}

// The @ inside the comma's mark may arrive as %40 and the mark is still read as a comma. A percent
// sign with no code after it stays as it is.
TEST(Escaping, DecodesWhatRelaysDeliver) {
  const struct {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"a\\b", "a\"b"}, {"12Xx%40xX23", "1,3"}, {"%2F%3F%5B%5D", "/?[]"}, {"50%20off", "50 off"}, {"%", "%"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.text), c.decoded) << c.text;
  EXPECT_EQ(decode(encode("50%20")), "50 ") << "a percent sign is never escaped";
}

// Inserted text is not searched again, or "a" to "aa" would never end. An empty search text
// changes nothing.
TEST(Escaping, FindAndReplaceAlwaysEnds) {
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
  } cases[] = {
      {"abc", "x", "y", "abc"},
      {"aaa", "aa", "b", "ba"},
      {"aabb", "ab", "", ""},  // the removal forms a new "ab"
      {"abc", "", "x", "abc"},
      {"aa", "a", "aa", "aaaa"},
      {"abab", "ab", "abab", "abababab"},
      {"xyz", "xyz", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(findAndReplace(c.text, c.from, c.to), c.result) << c.text;
}

// Comma and semicolon both become a backtick, so unlike encode this cannot be undone.
TEST(Escaping, ACleanFieldHoldsNoSeparator) {
  EXPECT_EQ(cleanField("a,b;c*d"), "a`b`c|d");
  EXPECT_EQ(cleanField("علي"), "علي");
}

}  // namespace
}  // namespace dovrin
