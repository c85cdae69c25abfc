// The rules of the account forms that need no screen: which texts the e-mail sign-up takes for an address,
// which texts are member ids, and the digest kept in place of a password.

#include <gtest/gtest.h>

#include <string>

#include "screens/account/AccountValues.h"
#include "screens/account/EmailSyntax.h"

namespace dovrin {
namespace {

TEST(EmailSyntax, AcceptsPlainAndQuotedLocalPartsBeforeADottedDomain) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"ali@example.com", true},
      {"ali@example.com.", true},  // a domain may end with its dot
      {"a.b-c+d@mail.example", true},
      {"ali@example", false},  // no dot in the domain
      {"ali.@example.com", false},
      {"@example.com", false},
      {"ali@.example.com", false},
      {"ali@example..com", false},
      {"ali@exa@mple.com", false},
      {"ali.example.com", false},
      {"ali@", false},
      {"al i@example.com", false},
      {"ali(x)@example.com", false},
      {"\"ali\"@example.com", true},
      {"\"a b\"@example.com", false},  // a blank in quotes needs its backslash
      {"\"a\\ b\"@example.com", true},
      {"\"ali\".x@example.com", true},
      {"x.\"ali\"@example.com", true},
      {"x\"ali\"@example.com", false},  // a quote must open after a dot or another quote
      {"\"ali@example.com", false},     // a quote that never closes
      {"\"ali\"x@example.com", false},
      {"ali@ex ample.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidEmail(c.text), c.valid) << c.text;
}

TEST(AccountValues, OnlyAPositiveNumberIsAMemberId) {
  struct Case {
    std::string text;
    bool memberId;
  };
  const Case cases[] = {
      {"10001", true}, {"1", true},        {"0", false},           {"-5", false},  {"", false},
      {"12a", false},  {"Invalid", false}, {"99999999999", false}, {" 12", false}, {"+12", false},
  };
  for (const Case& c : cases) EXPECT_EQ(account::isMemberId(c.text), c.memberId) << c.text;
}

TEST(AccountValues, APasswordIsKeptAsItsSha256Digest) {
  EXPECT_EQ(account::passwordDigest("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(account::passwordDigest("").size(), 64u);
}

}  // namespace
}  // namespace dovrin
