// The "%s" filler: values go in as plain text, whatever they hold.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/TextPattern.h"
#include "tests/foundation/text/LanguageScope.h"

namespace dovrin {
namespace {

TEST(TextPattern, PutsEachValueInItsPlaceAsPlainText) {
  using namespace std::string_view_literals;
  struct Case {
    TextPattern pattern;
    std::initializer_list<std::string_view> values;
    std::string_view expected;
  } cases[] = {
      {"Welcome %s", {"Sami"}, "Welcome Sami"},
      {"%s : %s\n\n%s", {"Game ID", "45", "Public game"}, "Game ID : 45\n\nPublic game"},
      {"%s has joined the table", {"%s%n%d%%"}, "%s%n%d%% has joined the table"},  // never read as a format
      {"\n %s %s", {"<b>Lina</b>", "sent you a friend request"}, "\n <b>Lina</b> sent you a friend request"},
      {"%s %s", {"a\0b"sv, "ليلى"}, "a\0b ليلى"sv},
      {"%s and %s", {"one"}, "one and "},  // a place without a value stays empty
      {"%s", {"one", "two"}, "one"},       // a value without a place is left out
      {"100 %", {"x"}, "100 %"},
      {"%d%s%", {"x"}, "%dx%"},
      {"%%s", {"x"}, "%x"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatText(c.pattern, c.values), c.expected) << c.pattern.text();
  }
}

TEST(TextPattern, FillsALocalizedTextInTheCurrentLanguage) {
  {
    const LanguageScope english("en");
    EXPECT_EQ(formatText(TextId::UsersOnlineInGames, {"120", "30"}), "120 users online playing in 30 games");
    EXPECT_EQ(formatText(TextId::PlayerJoinedTable, {"%s"}), "%s has joined the table");
  }
  const LanguageScope arabic("ar");
  EXPECT_EQ(formatText(TextId::UsersOnlineInGames, {"120", "30"}),
            "\n 120 مستخدم يلعبون على الانترنت في 30 لعبة");
}

}  // namespace
}  // namespace dovrin
