// The rendered assets, loaded the way the game loads them: pictures through the engine's decoder from the
// "IMAGES" search path, sprite sheets as property lists whose frames lie inside their picture, and sounds
// through the sound engine on a silent device.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/sprites/PropertyList.h"

namespace dovrin {
namespace {

// The highest id tried, itself included: 0 to 127 makes 128 ids, or at most 256 paths over two
// languages. Ids added to the image table beyond it are not checked until this is raised.
constexpr int kLastImageId = 127;
// The scale between layout points and picture pixels: 60 points become 160 pixels and 84 become
// 224.
constexpr float kPixelsPerPoint = 8.0f / 3.0f;

/// A numbered series of names: `format` with each number from `first` to `last`.
struct Series {
  // Needs one {} for the number; a name without it would come out the same for every number in the
  // range.
  const char* format;
  int first;
  int last;
};

// Both ends of a range are included, so {"card{}.png", 0, 4} gives five names, card0.png to
// card4.png. Equal ends give a single name, and a first above the last gives none.
std::vector<std::string> expand(const std::vector<Series>& table) {
  std::vector<std::string> names;
  for (const Series& series : table) {
    // The format comes from a table at run time, so fmt::runtime is needed where fmt checks format
    // strings at compile time; a malformed one throws during the test instead.
    for (int n = series.first; n <= series.last; ++n)
      names.push_back(fmt::format(fmt::runtime(series.format), n));
  }
  return names;
}

/// Pictures that the game names outside the image table: the seats, the table, the widgets and the series.
const std::vector<Series> kPictureSeries = {
    {"Background{}.jpg", 0, 19},
    {"Thumb{}.jpg", 0, 19},
    {"tables/Table{}.png", 0, 19},
    {"Timer/image_{}.png", 1, 8},
    {"starAnim/{}.png", 1, 9},
    {"card{}.png", 0, 4},
    {"CardIndicator{}.png", 0, 3},
    {"sheeshaSelectionScreen/fahem/{}.png", 1, 6},
    {"{}OrvekFront.png", 404, 404},
    {"{}OrvekFront.png", 505, 505},
    {"{}OrvekFront.png", 606, 606},
    {"{}OrvekFront.png", 707, 707},
    {"{}OrvekFront.png", 808, 808},
    {"{}OrvekBack.png", 404, 404},
    {"{}OrvekBack.png", 808, 808},
    {"StoreScene/inAppItems/{}.png", 168, 175},
    {"StoreScene/inAppItems/{}.png", 182, 185},
    {"sheeshaSelectionScreen/{}.png", 168, 170},
    {"sheeshaSelectionScreen/{}.png", 182, 183},
    {"sheeshaSelectionScreen/{}.png", 0, 0},
};
// Pictures with no numbered run to expand, listed by full name. Add a new one here, or to
// kPictureSeries when its names differ only by a number.
const std::vector<std::string> kPictures = {
    "Final-Male-Front.png",
    "Final-Male-Back.png",
    "Final-Female-Front.png",
    "Final-Female-Back.png",
    "OrvekAvatar.png",
    "blankprofile.jpg",
    "bg_pattern.jpg",
    "splash.png",
    "button_shade.png",
    "images/alley_comp_thumb.jpg",
    "images/updown_comp_thumb.jpg",
    "images/castle_comp_thumb.jpg",
    "HeartIndicator.png",
    "SuitDiamonPicker.png",
    "LabelSpade.png",
    "RedLabel.png",
    "BlueLabel.png",
    "Misc/pop_up_panel.png",
    "GameSettings/settings_panel.png",
    "GameSettings/close_button.png",
    "gestureAnimations/Slap/9.png",
    "gestureAnimations/Clap/3.png",
    "gestureAnimations/HighFive/text.png",
    "HistoryBottomArea_ar.png",
    "PickSuitBack_ar.png",
    "TapWhenReady_ar.png",
    "ScoreSheet/winningsContents_ar.png",
};

/// Sprite sheets and some frames of each.
struct SheetCase {
  // Also gives the picture's name, since the sheet test swaps the ending: Cards.plist goes with
  // Cards.png.
  const char* plist;
  std::vector<std::string> frames;
};
// The frames are a sample of each sheet, some from the ends of a numbered run, so a frame missing
// from the sheet but not listed here goes unnoticed.
const std::vector<SheetCase> kSheets = {
    {"Cards.plist", {"AS.png", "10H.png", "2C.png", "QD.png", "KS.png", "JH.png"}},
    {"GlowAnimation.plist",
     {"GlowAnimation0001.png", "GlowAnimation0009.png", "GlowAnimation0010.png", "GlowAnimation0025.png"}},
    {"animation.plist", {"animation_0.png", "animation_28.png"}},
    {"RoundWinnerAnim.plist",
     {"RW Back 01 (1).png", "RW Back 02 (2).png", "RW Front 01 (2).png", "RW Front 02 (1).png"}},
};

// Each bet series runs from 7 to 13, which makes seven files; the matching Pass files have no
// number and stand in kSounds.
const std::vector<Series> kSoundSeries = {
    {"Sounds/Dovrin_Bet_M-{}.mp3", 7, 13},
    {"Sounds/Dovrin_Bet_F-{}.mp3", 7, 13},
    {"Sounds/Dovrin_Bet_OV-{}.mp3", 7, 13},
    {"Sounds/Dovrin_PlaceCard_{}.mp3", 1, 4},
};
const std::vector<std::string> kSounds = {
    "Sounds/Dovrin_Bet_M-Pass.mp3",
    "Sounds/Dovrin_Bet_F-Pass.mp3",
    "Sounds/Dovrin_Bet_OV-Pass.mp3",
    "Sounds/Dovrin_ChatMsg_1.mp3",
    "Sounds/Dovrin_Click_1.mp3",
    "Sounds/Dovrin_LoseMatch_1.mp3",
    "Sounds/Dovrin_LoseRound_1.mp3",
    "Sounds/Dovrin_PlayerJoinTableFemale_1.mp3",
    "Sounds/Dovrin_PlayerJoinTable_1.mp3",
    "Sounds/Dovrin_SelectSuit_1.mp3",
    "Sounds/Dovrin_WinHand_1.mp3",
    "Sounds/Dovrin_WinMatch_1.mp3",
    "Sounds/Dovrin_WinRound_1.mp3",
    "Sounds/button_down_a.mp3",
    "Sounds/button_up_a.mp3",
    "Sounds/card_select.mp3",
    "Sounds/orvek.mp3",
    "gestureAnimations/Clap/Dovrin_Gest_Clap.mp3",
    "gestureAnimations/Flirt/Dovrin_Gest_Love.mp3",
    "gestureAnimations/GoodPlay/Dovrin_Gest_GoodPlay.mp3",
    "gestureAnimations/HighFive/Dovrin_Gest_High5.mp3",
    "gestureAnimations/Punch/Dovrin_Gest_Punch.mp3",
    "gestureAnimations/Sandal/Dovrin_Gest_ThrowShoe.mp3",
    "gestureAnimations/Slap/Dovrin_Gest_Slap.mp3",
};

// Points the shared FileUtils instance at the assets for the length of one test. Names are then
// given relative to the search path, as in "Cards.png".
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance().setResourceRoot(DOVRIN_ASSETS_DIR);
    engine::FileUtils::getInstance().setSearchPaths({"IMAGES"});
  }
  // FileUtils is a singleton, so the settings would otherwise carry over into later tests in the
  // same process.
  void TearDown() override {
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::FileUtils::getInstance().setResourceRoot("");
  }

  // An empty image is how a failed load shows. The check is an EXPECT that prints the name, so one
  // run lists all the broken pictures and does not stop at the first.
  static void expectPicture(const std::string& name) {
    const engine::Image image = engine::ImageCodec::load(name);
    EXPECT_FALSE(image.empty()) << name;
  }
};

TEST_F(AssetsTest, EveryPathOfTheImageTableLoadsInBothLanguages) {
  int paths = 0;
  for (int id = 0; id <= kLastImageId; ++id) {
    for (const std::string& path : {englishImagePath(id), arabicImagePath(id)}) {
      // An empty path means that the table names no picture for this id in this language, so it is
      // skipped and not counted.
      if (path.empty()) continue;
      expectPicture(path);
      ++paths;
    }
  }
  // Keeps the test from passing on nothing: if the table returned mostly empty paths, the loop
  // would check little and still succeed. At least 201 of the 256 possible paths must be present.
  EXPECT_GT(paths, 200);
}

TEST_F(AssetsTest, PicturesNamedByTheTableAndScreensLoad) {
  for (const std::string& name : expand(kPictureSeries)) expectPicture(name);
  for (const std::string& name : kPictures) expectPicture(name);
}

TEST_F(AssetsTest, CardsAreSixtyByEightyFourPoints) {
  const engine::Image sheet = engine::ImageCodec::load("Cards.png");
  ASSERT_FALSE(sheet.empty());
  const engine::Ref<engine::Dictionary> list = engine::PropertyList::load("Cards.plist");
  // ASSERT and not EXPECT, because the next step calls through this reference; a failure ends the
  // test here instead of dereferencing null. The same holds for `frames` and `ace`.
  ASSERT_TRUE(list);
  const engine::Ref<engine::Dictionary> frames = list->getDictionary("frames");
  ASSERT_TRUE(frames);
  const engine::Ref<engine::Dictionary> ace = frames->getDictionary("AS.png");
  ASSERT_TRUE(ace);
  // Doubled braces print as literal ones, so the expected text is "{160,224}", without a space.
  // Rounding matters because 8/3 is not exact in a float and plain truncation could give 159.
  const std::string expected =
      fmt::format("{{{},{}}}", std::lround(60 * kPixelsPerPoint), std::lround(84 * kPixelsPerPoint));
  EXPECT_EQ(ace->getString("sourceSize"), expected);
}

// Checks three links of a sheet: the list loads, the sampled frames are in its "frames"
// dictionary, and the picture beside it decodes. A list that fails to load ends the whole test,
// while a missing frame is reported and the loop goes on.
TEST_F(AssetsTest, SheetsNameTheirFramesAndTheirPictureLoads) {
  for (const SheetCase& sheet : kSheets) {
    const engine::Ref<engine::Dictionary> list = engine::PropertyList::load(sheet.plist);
    ASSERT_TRUE(list) << sheet.plist;
    const engine::Ref<engine::Dictionary> frames = list->getDictionary("frames");
    ASSERT_TRUE(frames) << sheet.plist;
    for (const std::string& frame : sheet.frames)
      EXPECT_TRUE(frames->getDictionary(frame)) << sheet.plist << " " << frame;
    std::string picture = sheet.plist;
    // Replaces the last five letters found as "plist" and leaves the dot, so animation.plist
    // becomes animation.png. A sheet name without "plist" would make replace() throw.
    picture.replace(picture.rfind("plist"), 5, "png");
    expectPicture(picture);
  }
}

TEST_F(AssetsTest, EverySoundAndTheMusicPlay) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Built after the driver variable is set, since SDL reads it when audio starts; with the dummy
  // driver the test needs no sound device.
  engine::SoundEngine sound;
  std::vector<std::string> names = expand(kSoundSeries);
  names.insert(names.end(), kSounds.begin(), kSounds.end());
  for (const std::string& name : names) {
    const engine::SoundEngine::EffectId id = sound.playEffect(name);
    // kNoEffect marks a sound that did not start. The check names the file and lets the loop go on
    // to the rest.
    EXPECT_NE(id, engine::SoundEngine::kNoEffect) << name;
    // Stops each effect before the next begins, so that dozens of them do not pile up and compete
    // for playback.
    sound.stopEffect(id);
  }
  // Music is started without an id to compare, so success is read from the playing state, which
  // must be asked before the stop.
  sound.playBackgroundMusic("Sounds/musictrack.mp3");
  EXPECT_TRUE(sound.isBackgroundMusicPlaying());
  sound.stopBackgroundMusic();
}

}  // namespace
}  // namespace dovrin
