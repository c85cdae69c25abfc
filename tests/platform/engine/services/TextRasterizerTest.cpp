/*
 * Checks which font faces FontTable picks for a name and a text, and what TextRasterizer draws
 * with them. The drawings are not compared with stored pictures: helpers reduce an image to its
 * inked columns, rows and runs, and the tests reason about margins, gaps and sizes. That keeps
 * them valid when glyph shapes shift by a pixel, while wrong alignment, wrapping, colour or Arabic
 * joining still shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/backend/text/FontTable.h"
#include "platform/engine/backend/text/TextRasterizer.h"

namespace engine {
namespace {

constexpr const char* kAppFont = "fonts/SecretOrigins Condensed BB.ttf";
// "ب ببببببب": one beh, a space, then a long run of joined behs.
constexpr const char* kShortThenLong = "\u0628 \u0628\u0628\u0628\u0628\u0628\u0628\u0628\u0628";
// The same three letters as in kForcedApart, so a different number of ink runs can come only from
// the joining.
constexpr const char* kJoined = "\u0628\u0628\u0628";
constexpr const char* kForcedApart = "\u0628\u200c\u0628\u200c\u0628";  // zero-width non-joiners between

// The lowest byte of a pixel is its alpha, so even a faint antialiased edge counts as ink.
bool columnHasInk(const Image& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(x, y) & 0xff) return true;
  }
  return false;
}

bool rowHasInk(const Image& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) & 0xff) return true;
  }
  return false;
}

/// The first and one past the last column with ink.
std::pair<int, int> inkColumns(const Image& image) {
  // On a blank image `first` climbs to the width and the second loop stops at once, giving an
  // empty range at the right edge, {width, width}.
  int first = 0, last = image.width();
  while (first < last && !columnHasInk(image, first)) ++first;
  while (last > first && !columnHasInk(image, last - 1)) --last;
  return {first, last};
}

std::pair<int, int> inkRows(const Image& image) {
  int first = 0, last = image.height();
  while (first < last && !rowHasInk(image, first)) ++first;
  while (last > first && !rowHasInk(image, last - 1)) --last;
  return {first, last};
}

/// Runs of inked columns, left to right, as (start, end).
std::vector<std::pair<int, int>> inkRuns(const Image& image) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    if (!columnHasInk(image, x)) continue;
    // A run's end is one past its last column, so it equals x exactly when the previous column had
    // ink. Ink in columns 3, 4 and 7 gives (3, 5) and (7, 8).
    if (runs.empty() || runs.back().second != x) runs.push_back({x, x});
    runs.back().second = x + 1;
  }
  return runs;
}

// A style without a font gets kAppFont, so tests that name none run on the narrow face with its
// 0.65 scale.
TextBitmap render(const std::string& text, TextStyle style = {}, float scale = 1) {
  if (style.font.empty()) style.font = kAppFont;
  return TextRasterizer::render(text, style, scale);
}

TEST(FontTable, MapsAskedNamesToInstalledFaces) {
  struct Case {
    const char* name;
    const char* text;
    const char* family;
    float scale;
  } cases[] = {
      {kAppFont, "Play", "Yanone Kaffeesatz", 0.65f},
      {"SecretOrigins Condensed BB", "Play", "Yanone Kaffeesatz", 0.65f},
      {"SecretOriginsCondensedBB", "Play", "Yanone Kaffeesatz", 0.65f},
      {"Helvetica", "Play", "Noto Sans", 1.0f},
      {"", "Play", "Noto Sans", 1.0f},
      {kAppFont, "\u0627\u0644\u0639\u0628", "Noto Sans Arabic, Noto Sans", 1.0f},
      {"Helvetica", "13 \u0646\u0642\u0637\u0629", "Noto Sans Arabic, Noto Sans", 1.0f},
      // An Arabic name in an English sentence keeps the sentence's face; Arabic with a Latin name does not.
      {kAppFont, "\u0631\u0627\u0645\u064a invites you", "Yanone Kaffeesatz, Noto Sans Arabic", 0.65f},
      {"Helvetica", "\u0631\u0627\u0645\u064a invites you", "Noto Sans, Noto Sans Arabic", 1.0f},
      {kAppFont, "Samir \u0639\u0627\u0632\u0645\u0643 \u0639\u0627\u0644\u0644\u0639\u0628\u0629",
       "Noto Sans Arabic, Noto Sans", 1.0f},
  };
  for (const Case& c : cases) {
    const FontFace face = FontTable::faceFor(c.name, c.text);
    EXPECT_EQ(face.family, c.family) << c.name << " / " << c.text;
    EXPECT_FLOAT_EQ(face.scale, c.scale) << c.name << " / " << c.text;
    // The flag is expected only where Arabic is the second face, that is, Arabic words inside a
    // Latin sentence. It stays false for purely Latin text as well as for mainly Arabic text.
    EXPECT_EQ(face.leftToRight, std::string(c.family).ends_with(", Noto Sans Arabic")) << c.text;
  }
  // These bytes are not valid UTF-8; the search has to get past them without reporting Arabic.
  EXPECT_FALSE(FontTable::containsArabic("plain \xff\xfe bytes"));
}

TEST(TextRasterizer, NaturalSizeScalesWithContentScale) {
  const TextBitmap one = render("Lets Play", {.size = 20});
  const TextBitmap two = render("Lets Play", {.size = 20}, 2);
  ASSERT_FALSE(one.image.empty());
  // `width` is in points and the image in pixels, so they agree only at scale 1. At scale 2 an
  // image 181 pixels wide reports 90.5 points.
  EXPECT_EQ(one.width, static_cast<float>(one.image.width()));
  // Pixel sizes are whole numbers, so doubling the scale need not double them exactly; hence the
  // tolerance.
  EXPECT_NEAR(two.image.width(), 2 * one.image.width(), 2);
  EXPECT_FLOAT_EQ(two.width, two.image.width() / 2.0f);
  EXPECT_NEAR(two.width, one.width, 1);
  // The narrow face at 0.65: a 20 point line is far lower than 20 points of a full-size face.
  const TextBitmap full = render("Lets Play", {.font = "Helvetica", .size = 20});
  EXPECT_LT(one.height, full.height);
}

TEST(TextRasterizer, WhiteByDefaultAndTheGivenColourOtherwise) {
  const Image white = render("Score", {.size = 24}).image;
  const Image red = render("Score", {.size = 24, .red = 255, .green = 0, .blue = 0}).image;
  int inked = 0;
  for (int y = 0; y < white.height(); ++y) {
    for (int x = 0; x < white.width(); ++x) {
      // Both images differ in colour alone, so the same x and y hit the same spot of the same
      // glyph.
      const std::uint32_t w = white.pixel(x, y), r = red.pixel(x, y);
      if (!(w & 0xff)) continue;
      ++inked;
      ASSERT_EQ(w >> 24, w & 0xff);  // premultiplied white: every channel equals alpha
      ASSERT_EQ(w >> 8 & 0xff, w & 0xff);
      ASSERT_EQ(r >> 24, r & 0xff);
      // The mask covers green and blue. Antialiased edges must have none of either, while red,
      // being premultiplied, equals alpha.
      ASSERT_EQ(r & 0x00ffff00, 0u);
    }
  }
  // Without this a blank image would pass, since the loop skips pixels that have no ink.
  EXPECT_GT(inked, 20);
}

TEST(TextRasterizer, BoxSizeAndAlignment) {
  struct Case {
    TextHAlignment horizontal;
    TextVAlignment vertical;
    bool nearLeft, nearTop;  // whether the ink hugs the left edge / the top edge
  } cases[] = {
      {TextHAlignment::Left, TextVAlignment::Top, true, true},
      {TextHAlignment::Right, TextVAlignment::Bottom, false, false},
  };
  for (const Case& c : cases) {
    const TextStyle style{
        .size = 16, .width = 200, .height = 100, .horizontal = c.horizontal, .vertical = c.vertical};
    const TextBitmap bitmap = render("Go", style, 2);
    // The box is given in points and drawn at scale 2: 200 x 100 points make 400 x 200 pixels,
    // while the reported width stays 200.
    ASSERT_EQ(bitmap.image.width(), 400);
    ASSERT_EQ(bitmap.image.height(), 200);
    EXPECT_FLOAT_EQ(bitmap.width, 200);
    const auto [left, right] = inkColumns(bitmap.image);
    const auto [top, bottom] = inkRows(bitmap.image);
    // Compares the two margins. Ink in columns 4 to 60 leaves 4 on the left and 340 on the right,
    // so it hugs the left edge.
    EXPECT_EQ(left < 400 - right, c.nearLeft);
    EXPECT_EQ(top < 200 - bottom, c.nearTop);
  }
  // Sets no horizontal alignment, so the equal margins below also pin centring as the default.
  const TextBitmap centred =
      render("Go", {.size = 16, .width = 200, .height = 100, .vertical = TextVAlignment::Center});
  const auto [left, right] = inkColumns(centred.image);
  EXPECT_NEAR(left, 200 - right, 3);
}

TEST(TextRasterizer, WrapsInsideAWidthAndKeepsAZeroAxisNatural) {
  const std::string text = "Are you sure you want to quit the game now?";
  const TextBitmap line = render(text, {.size = 20});
  const TextBitmap wrapped = render(text, {.size = 20, .width = line.width / 3});
  // A fractional box width is rounded up to a whole pixel: 100.33 becomes 101.
  EXPECT_FLOAT_EQ(wrapped.width, std::ceil(line.width / 3));
  // Each line can hold about a third of the text at most, and breaking between words only adds
  // lines, so three is the lower bound.
  EXPECT_GE(wrapped.height, 3 * line.height);
  // Empty text has no image but still reports the box it was asked for; with no box its width is
  // 0.
  const TextBitmap empty = render("", {.size = 20, .width = 50, .height = 10});
  EXPECT_TRUE(empty.image.empty());
  EXPECT_FLOAT_EQ(empty.width, 50);
  EXPECT_FLOAT_EQ(render("", {.size = 20}).width, 0);
}

TEST(TextRasterizer, ArabicRunsRightToLeftAndJoins) {
  const TextBitmap bitmap = render(kShortThenLong, {.size = 30});
  ASSERT_FALSE(bitmap.image.empty());
  // The first word, a single letter, is drawn at the right end: the widest gap lies right of the middle.
  const std::vector<std::pair<int, int>> runs = inkRuns(bitmap.image);
  ASSERT_GE(runs.size(), 2u);
  // Starts as an empty gap, so any real one replaces it. A run's end and the next run's start
  // bound the blank columns between them.
  std::pair<int, int> widestGap{0, 0};
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i].first - runs[i - 1].second > widestGap.second - widestGap.first) {
      widestGap = {runs[i - 1].second, runs[i].first};
    }
  }
  // The sum of both ends is twice the middle of the gap, so comparing it with the full width needs
  // no halving: a gap from 150 to 170 in 200 columns gives 320 > 200.
  EXPECT_GT(widestGap.first + widestGap.second, bitmap.image.width());
  // Joined letters make one unbroken stroke; kept apart, they are separate shapes.
  EXPECT_EQ(inkRuns(render(kJoined, {.size = 30}).image).size(), 1u);
  EXPECT_GE(inkRuns(render(kForcedApart, {.size = 30}).image).size(), 3u);
}

}  // namespace
}  // namespace engine
