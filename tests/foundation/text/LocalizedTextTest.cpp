// The text and image tables as known answers, their columns checked against each other, and the lookups'
// choice of language.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/text/LocalizedText.h"
#include "tests/foundation/text/LanguageScope.h"

namespace dovrin {
namespace {

// Counts matches that do not overlap, moving past each one; the part must not be empty, or the
// search would never advance. The table tests use it to compare the places for values in two
// languages. Known answers pin chosen entries, while loops over whole columns check that English
// and Arabic agree in ids, emptiness and places. Lookups that depend on the language run under a
// LanguageScope, because the locale is shared by the whole process and has to be put back. The
// last test builds a small table of its own to show the fallback between columns.
int count(std::string_view text, std::string_view part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(LocalizedText, EnglishTextsAreKeptByteForByte) {
  // The comparison is exact, so spelling, padding and line breaks all count. Changing one
  // character of such a text in the table also means changing its case here.
  struct Case {
    TextId id;
    const char* text;
  } cases[] = {
      {TextId::PlayOnline, "Play online"},
      {TextId::UsersOnlineInGames, "%s users online playing in %s games"},
      {TextId::WaitingForPlayers,
       "          Waiting...       Tap to add ORVEK, invite friends or wait for another player to join"},
      {TextId::GameInvitation, "%s invites you to game# %s"},
      {TextId::NicknameLimit, "Dovrin nickname - 8 charcters max"},
      {TextId::EmailCaption, "Email: "},
      {TextId::PasswordCaption, "Password: "},
      {TextId::EmailOrPasswordEmpty, "Your email or password \n cannot be empty"},
      {TextId::NoDescription, ""},
      {TextId::OrvekGenius3Description,
       "Understands \"Ta3leem\" Signal playing your preferred suit in a guaranteed winning round"},
      {TextId::TeamWonThisRound, " team won this round!"},
      {TextId::KickedByHost, "The host of the table has kicked you out of the game"},
      {TextId::ChooseNicknameCaption, "    Choose A Nickname: "},
      {TextId::RestartFattiyehFailed, "last request to restart this Fatteyeh failed !"},
      {TextId::NewInviteReceived, "You have recieved a new invite"},
      {TextId::NicknameCaption, "  NickName: "},
      {TextId::OfflineScoreAndGeniusNote,
       "Note:offline games don't affect your online score and don't support genuis orvek"},
      {TextId::SocialConnectNote, "Easily find and play with friends.\nWe never post to your wall."},
      {TextId::NeedMoreGrapeLeaves,
       "LOCATION REQUIRES MORE GRAPE LEAVES! YOU NEED TO HAVE ATLEAST %s GRAPE LEAVES TO PLAY AT THIS "
       "LOCATION."},
      {TextId::CreatePrivateGameQuestion, "Create a Private Game?"},
  };
  // Only localizedText depends on this scope; englishText reads its column whatever the locale.
  // Checking both shows that the English locale leads to the same entry.
  const LanguageScope english("en");
  for (const Case& c : cases) {
    EXPECT_EQ(englishText(c.id), c.text) << static_cast<int>(c.id);
    EXPECT_EQ(localizedText(c.id), c.text) << static_cast<int>(c.id);
  }
}

TEST(LocalizedText, HelpParagraphsKeepTheirLineBreaksAndPadding) {
  // Only the beginnings and ends of the long paragraphs are pinned, which catches a lost line
  // break or a trimmed space; a change in the middle passes.
  EXPECT_TRUE(englishText(TextId::HelpIntroduction).starts_with("Dovrin is a 4 player game, where each two"));
  EXPECT_TRUE(englishText(TextId::HelpIntroduction).ends_with("(usually its 31), and WINS!\n"));
  EXPECT_TRUE(englishText(TextId::HelpBettingStage).starts_with(" The Betting Stage\n Each player is dealt"));
  EXPECT_TRUE(
      englishText(TextId::HelpBettingStage).ends_with("tricks) out of the 13 total hands in each round. "));
  EXPECT_TRUE(englishText(TextId::HelpPlayingStage).starts_with("The Playing Stage \nThe player who just"));
  EXPECT_TRUE(englishText(TextId::HelpScoring).starts_with("Score-Counting \nEach team (2 players)"));
  EXPECT_TRUE(englishText(TextId::HelpScoring).ends_with("are added to their score. "));
  EXPECT_FALSE(englishText(TextId::HelpPlayingRound).empty());
  // The version is part of the text itself, so a new number has to be entered here too. The Arabic
  // column holds the same text, as a later test checks.
  EXPECT_NE(englishText(TextId::About).find("Welcome to the Dovrin Network!\nVersion: 1.0.4"),
            std::string::npos);
}

TEST(LocalizedText, IdsWithoutATextGiveTheEmptyTextInBothLanguages) {
  // Plain numbers are used because these ids have no name to ask by. They mix gaps in the
  // numbering with negative and extreme values, which must give an empty text rather than fail.
  const int ids[] = {1,  13, 14,  18,  19,  22,  25,  27,  37,  45,  47,  49,  57,   62, 65,      66,
                     84, 85, 191, 192, 193, 194, 195, 196, 197, 198, 199, 336, 1000, -1, INT_MIN, INT_MAX};
  for (const char* locale : {"en", "ar"}) {
    // Made anew on each pass, so the first locale is put back before the second is set.
    const LanguageScope language(locale);
    for (int id : ids) {
      EXPECT_EQ(localizedText(id), "") << locale << " " << id;
      EXPECT_EQ(englishText(id), "") << id;
      EXPECT_EQ(arabicText(id), "") << id;
    }
  }
}

TEST(LocalizedText, EveryEnglishTextHasAnArabicOneWithTheSamePlaces) {
  EXPECT_EQ(kEnglishTexts.entries().size(), 304u);
  // Equal sizes, together with the loop finding each English id in the Arabic column, leave no
  // room for an Arabic text without an English one. Adding a text means adding it to both columns
  // and raising the count.
  EXPECT_EQ(kArabicTexts.entries().size(), kEnglishTexts.entries().size());
  for (const auto& entry : kEnglishTexts.entries()) {
    const int id = static_cast<int>(entry.id);
    // The column is asked directly because a table lookup falls back to English, which would hide
    // a missing Arabic text.
    const auto arabic = kArabicTexts.find(id);
    // This has to stop the test, since the value is dereferenced on the next line.
    ASSERT_TRUE(arabic.has_value()) << id;
    // Values are filled in by position, so both languages need the same number of places: the
    // users-online text has two in each. The order of their meaning is not checked.
    EXPECT_EQ(count(*arabic, "%s"), count(entry.value, "%s")) << id;
    EXPECT_EQ(arabic->empty(), entry.value.empty()) << id;
    // Each % must belong to a %s. A text with "100%" would count one % and no %s, and fail.
    EXPECT_EQ(count(*arabic, "%"), count(*arabic, "%s")) << id << ": a stray % in Arabic";
  }
}

TEST(LocalizedText, ArabicTextsKeepTheirGivenWording) {
  struct Case {
    TextId id;
    const char* text;
  } cases[] = {
      {TextId::PlayOnline, "متواجد"},
      {TextId::UsersOnlineInGames, "\n %s مستخدم يلعبون على الانترنت في %s لعبة"},
      {TextId::CreatingYourGame, " \n خلق لعبتك ..."},
      {TextId::Dovrin, "دوفرين"},
      {TextId::Login, "\n للدخول \n"},
      {TextId::RegistrationSucceeded, "مبروك  أنت الآن عضو دوفرين، انقر على OK لبدء اللعب!"},
      {TextId::Orvek, "أورفك"},
      {TextId::AlignmentSample, "Alignment Top Left Right Center"},
      {TextId::DovrinTitle, "DOVRIN"},
  };
  // Some entries in the Arabic column are in Latin letters, such as the alignment sample and the
  // title, so a check for Arabic script would not do in place of exact texts.
  for (const Case& c : cases) EXPECT_EQ(arabicText(c.id), c.text) << static_cast<int>(c.id);
  EXPECT_EQ(arabicText(TextId::About), englishText(TextId::About));
}

TEST(LocalizedText, ArabicCaptionsArePaddedToFillTheirBoxes) {
  for (TextId id : {TextId::EmailCaption, TextId::PasswordCaption}) {
    const std::string caption = arabicText(id);
    ASSERT_TRUE(caption.starts_with("\n  ")) << caption;
    // The password caption ends with one more space, after its last line break.
    const std::string tail = id == TextId::PasswordCaption ? "          \n " : "          \n";
    EXPECT_TRUE(caption.ends_with(tail)) << caption;
    // The size is in bytes. The frame "\n  :\n" has 5, so a caption needs at least 16. The padding
    // checked above makes up 14 of them for the email and 15 for the password, so a caption of
    // padding alone fails.
    EXPECT_GT(caption.size(), std::string("\n  :\n").size() + 10);
  }
}

TEST(LocalizedImagePath, PathsAsTheScreensAskForThem) {
  // An Arabic path cannot be worked out from the English one: the suffix is "_ar" or "Ar", some
  // pictures lie in another folder, and some are shared. The language switch even names a
  // different button in each language, while the Arabic button stays the same.
  struct Case {
    ImageId id;
    const char* english;
    const char* arabic;
  } cases[] = {
      {ImageId::NoImage, "", ""},
      {ImageId::WelcomeText1, "LetsPlayScreen/Text_1", "LetsPlayScreen/Text_1_ar.png"},
      {ImageId::WelcomeText2, "LetsPlayScreen/Text_2", "LetsPlayScreen/Text_2_ar.png"},
      {ImageId::CreateGameButton, "OnlineScreen/Create_Game_button.png",
       "OnlineScreen/Create_Game_button_ar.png"},
      {ImageId::PlayerOptionsPanel, "PlayerOptionsScreen/bg.png", "PlayerOptionsScreen/bg.png"},
      {ImageId::DrawButton, "GameSettings/draw-button.png", "GameSettings/draw-button_ar.png"},
      {ImageId::HowToPlayButton, "MainSettings/howToplayNew.png", "GameSettings/Help_And_Info_button_ar.png"},
      {ImageId::LogoutButton, "MainSettings/logout.png", "GameSettings/logout_large_button_ar.png"},
      {ImageId::CloseButton, "CloseButtonNormal.png", "CloseButtonNormal_ar.png"},
      {ImageId::HelpAndSupport, "MainSettings/helpAndSupport.png", "MainSettings/helpAndSupportAr.png"},
      {ImageId::LanguageSwitch, "MainSettings/arabicBtn.png", "MainSettings/englishBtn.png"},
      {ImageId::ArabicButton, "MainSettings/arabicBtn.png", "MainSettings/arabicBtn.png"},
      {ImageId::LeaveTable, "ScoreSheet/leaveTable.png", "ScoreSheet/leaveTableAr.png"},
      {ImageId::Skip, "SignUpScreen/skip.png", "SignUpScreen/skip_ar.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(englishImagePath(c.id), c.english) << static_cast<int>(c.id);
    EXPECT_EQ(arabicImagePath(c.id), c.arabic) << static_cast<int>(c.id);
  }
}

TEST(LocalizedImagePath, EveryPathHasBothColumnsAndAnExtension) {
  EXPECT_EQ(kEnglishImagePaths.entries().size(), 114u);
  // As with the texts, a new picture needs an entry in both columns and a higher count.
  EXPECT_EQ(kArabicImagePaths.entries().size(), kEnglishImagePaths.entries().size());
  for (const auto& entry : kEnglishImagePaths.entries()) {
    const int id = static_cast<int>(entry.id);
    const std::string arabic = arabicImagePath(id);
    EXPECT_EQ(arabic.empty(), entry.value.empty()) << id;
    // The empty path has no extension to check, but its two columns have already been compared
    // above.
    if (entry.id == ImageId::NoImage) continue;
    EXPECT_TRUE(arabic.ends_with(".png")) << id << " " << arabic;
    // These two English paths have no extension, while their Arabic ones do. The comparison works
    // both ways: a third bare path fails, and so does adding ".png" to one of these.
    const bool bare = entry.id == ImageId::WelcomeText1 || entry.id == ImageId::WelcomeText2;
    EXPECT_EQ(entry.value.ends_with(".png"), !bare) << id << " " << entry.value;
  }
}

TEST(LocalizedImagePath, IdsWithoutAPathGiveTheEmptyPath) {
  const int ids[] = {16, 62, 71, 72, 73, 74, 75, 76, 77, 78, 79, 104, 105, 118, 128, -1, INT_MAX};
  for (const char* locale : {"en", "ar"}) {
    const LanguageScope language(locale);
    for (int id : ids) EXPECT_EQ(localizedImagePath(id), "") << locale << " " << id;
  }
}

TEST(LocalizedText, OnlyAnArabicLocaleChoosesArabic) {
  struct Case {
    const char* locale;
    const char* text;
    const char* path;
  } cases[] = {
      {"ar", "دوفرين", "OnlineScreen/Instant_Play_button_ar.png"},
      {"ar_EG.UTF-8", "دوفرين", "OnlineScreen/Instant_Play_button_ar.png"},
      {"en", "Dovrin", "OnlineScreen/Instant_Play_button.png"},
      {"fr_FR.UTF-8", "Dovrin", "OnlineScreen/Instant_Play_button.png"},
      {"C", "Dovrin", "OnlineScreen/Instant_Play_button.png"},
  };
  for (const Case& c : cases) {
    const LanguageScope language(c.locale);
    // The expected language is derived from the expected text: anything but "Dovrin" means Arabic.
    // The std::string makes this a comparison of characters, not of addresses.
    EXPECT_EQ(currentTextLanguage() == TextLanguage::Arabic, std::string(c.text) != "Dovrin") << c.locale;
    EXPECT_EQ(localizedText(TextId::Dovrin), c.text) << c.locale;
    // 42 is the number behind TextId::Dovrin, so renumbering the ids would fail here even if every
    // named lookup still worked.
    EXPECT_EQ(localizedText(42), c.text) << c.locale;
    EXPECT_EQ(localizedImagePath(ImageId::InstantPlayButton), c.path) << c.locale;
  }
}

TEST(LocalizedText, ALanguageChangeShowsAtTheNextLookup) {
  // The scope remembers the locale found on entry, so the direct changes below are undone as well
  // when the test ends.
  const LanguageScope english("en");
  EXPECT_EQ(localizedText(TextId::Orvek), "Orvek");
  engine::Application::setLocale("ar");
  EXPECT_EQ(localizedText(TextId::Orvek), "أورفك");
  EXPECT_EQ(englishText(TextId::Orvek), "Orvek");  // a column asked directly ignores the language
  engine::Application::setLocale("en");
  EXPECT_EQ(localizedText(TextId::Orvek), "Orvek");
  EXPECT_EQ(arabicText(TextId::Orvek), "أورفك");
}

// The samples cover each situation: 1 is only in English, 2 is in both, 5 is there but empty, and
// 3 and 4 are a gap.
constexpr LocalizedEntry<TextId> kEnglishSample[] = {{TextId(1), "one"}, {TextId(2), "two"}, {TextId(5), ""}};
constexpr LocalizedEntry<TextId> kArabicSample[] = {{TextId(2), "اثنان"}};
constexpr LocalizedColumn<TextId> kEnglishColumn(kEnglishSample);
constexpr LocalizedColumn<TextId> kArabicColumn(kArabicSample);

TEST(LocalizedTable, ArabicFallsBackToEnglishForAnIdItLacks) {
  // Asked for 1 in Arabic, the table finds nothing in the Arabic column and gives "one"; for 2 it
  // stays with the Arabic text. For 3, and for 0 and 6 outside the range, both columns fail and
  // the result is empty.
  const LocalizedTable<TextId> table{&kEnglishColumn, &kArabicColumn};
  struct Case {
    int id;
    const char* english;
    const char* arabic;
  } cases[] = {{1, "one", "one"}, {2, "two", "اثنان"}, {5, "", ""}, {3, "", ""}, {0, "", ""}, {6, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.find(c.id, TextLanguage::English), c.english) << c.id;
    EXPECT_EQ(table.find(c.id, TextLanguage::Arabic), c.arabic) << c.id;
  }
  // The table answers 5 and a missing 3 alike with an empty text; only the column's optional tells
  // them apart.
  EXPECT_TRUE(kEnglishColumn.find(5).has_value());  // an empty entry is still an entry
  EXPECT_FALSE(kEnglishColumn.find(4).has_value());
}

}  // namespace
}  // namespace dovrin
