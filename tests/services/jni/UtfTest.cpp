#include <gtest/gtest.h>

#include "services/jni/Utf.h"

namespace dovrin::jni {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

struct Utf8Case {
  const char* name;
  std::string input;
  std::string valid;
};

TEST(Utf, Utf8IsKeptOrRepairedByMaximalSubparts) {
  const std::string r = kReplacement;
  const Utf8Case cases[] = {
      {"ascii", "102,ok*", "102,ok*"},
      {"arabic", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},
      {"emoji", "\xF0\x9F\x82\xA1!", "\xF0\x9F\x82\xA1!"},
      {"lone continuation", "a\x80z", "a" + r + "z"},
      {"truncated three-byte", "\xE2\x82", r},
      {"truncated before ascii", "\xF0\x9F\x82z", r + "z"},
      {"overlong slash", "\xC0\xAF", r + r},
      {"encoded surrogate", "\xED\xA0\x80", r + r + r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"invalid lead", "\xFF", r},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(validUtf8(c.input), c.valid) << c.name;
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(c.input)), c.valid) << c.name;
  }
}

TEST(Utf, SupplementaryCharactersBecomeSurrogatePairs) {
  EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
}

TEST(Utf, UnpairedSurrogatesAreReplaced) {
  EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xD83D}), std::string("a") + kReplacement);
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xDE00, u'b'}), std::string(kReplacement) + "b");
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, 0xD83D, 0xDE00}),
            std::string(kReplacement) + "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace dovrin::jni
