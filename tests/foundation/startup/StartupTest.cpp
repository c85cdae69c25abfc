// Start-up: the picture set and content scale chosen for the screen, first and later launches, a lost GL
// context, and going to the background and back.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/startup/GameUtils.h"
#include "foundation/startup/KRMApplication.h"
#include "foundation/startup/RendererExports.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"
#include "services/jni/JavaDesktop.h"
#include "tests/support/App.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace dovrin::test {
namespace {

// The first tests call the resource rules directly, as plain functions of density and size class.
// The others start whole apps, each in its own scope so that one has ended before the next begins,
// and then read the engine's singletons. Stored settings outlive an app, which lets one test play
// a first and a later launch in a single process, and also means that a test has to set or clear
// the keys it depends on. The last two tests disturb a running app and compare counts and states
// taken before and after.
constexpr float kLargeScale = 8.0f / 3;
constexpr float kMediumScale = 5.0f / 3;

// A null resource stands for a screen that no rule matches.
struct DensityCase {
  int dpi;
  int sizeClass;
  const tagResource* resource;
};

TEST(ResourceRules, TheFirstMatchingRuleChoosesThePictureSet) {
  // Neither number decides alone: 240 dpi gives the large set in class 2 but the medium one in
  // class 1, and 160 dpi gives large or small in the same way. A density is not rounded to a
  // neighbour either, since 200 dpi in class 1 matches nothing.
  const DensityCase cases[] = {
      {320, 2, &kLargeResource}, {480, 1, &kLargeResource},  {320, 3, &kLargeResource},
      {240, 2, &kLargeResource}, {240, 1, &kMediumResource}, {160, 2, &kLargeResource},
      {160, 1, &kSmallResource}, {120, 0, &kSmallResource},  {120, 1, &kSmallResource},
      {213, 3, &kLargeResource}, {320, 4, nullptr},          {160, 0, nullptr},
      {240, 4, nullptr},         {200, 1, nullptr},
  };
  for (const DensityCase& each : cases) {
    // Pointers are compared, so the function has to return the address of the shared resource
    // object; an equal copy would fail.
    EXPECT_EQ(GameUtils::resourceFor(each.dpi, each.sizeClass), each.resource)
        << each.dpi << " dpi, size class " << each.sizeClass;
  }
}

TEST(ResourceRules, ContentScaleIsTheLargerRatioToTheDesignSize) {
  // The larger ratio wins when width and height disagree. Against 480 by 320, a size of 800 by 480
  // would give 1.667 and 1.5, and 1.667 would be taken.
  EXPECT_FLOAT_EQ(GameUtils::contentScaleFor(kLargeResource), kLargeScale);
  EXPECT_FLOAT_EQ(GameUtils::contentScaleFor(kMediumResource), kMediumScale);
  EXPECT_FLOAT_EQ(GameUtils::contentScaleFor(kSmallResource), 1.0f);
}

struct ScreenCase {
  const char* dpi;
  const char* sizeClass;
  float scale;
  std::vector<std::string> searchPaths;
};

TEST(Startup, TheJavaSidesScreenSetsScaleAndSearchPaths) {
  const ScreenCase cases[] = {
      {"240", "1", kMediumScale, {"IMAGES/"}},
      {"320", "2", kLargeScale, {"IMAGES/"}},
      {"160", "4", 1.0f, {}},                        // no rule: the scale is left as it was
      {nullptr, nullptr, kLargeScale, {"IMAGES/"}},  // what the desktop reports of its window
  };
  // The unmatched screen comes right after one that set 8/3 and still expects 1.0, so a scale must
  // not carry over from one app to the next.
  for (const ScreenCase& each : cases) {
    std::map<std::string, std::string> settings;
    // With no values given the map stays empty, and the app falls back on what the desktop
    // reports.
    if (each.dpi) settings = {{"dovrin.dpi", each.dpi}, {"dovrin.screenLayout", each.sizeClass}};
    const std::string name = each.dpi ? each.dpi : "the desktop's";
    // The app lives and ends inside this lambda, so the failures of a whole launch can be either
    // reported or intercepted by the caller.
    const auto launch = [&] {
      App app(App::Options{.settings = settings});
      EXPECT_FLOAT_EQ(engine::Director::getInstance().getContentScaleFactor(), each.scale) << name;
      EXPECT_EQ(engine::FileUtils::getInstance().searchPaths(), each.searchPaths) << name;
      EXPECT_EQ(engine::Director::getInstance().getWinSize(), (engine::Size{480, 320}));
    };
    if (each.searchPaths.empty()) {
      // Without a picture set the first screen finds none of its pictures, and says so for each.
      ::testing::TestPartResultArray missing;
      {
        // While this object lives, failures on this thread go into the array instead of failing
        // the test. Its scope has to close before the checks below, or their own failures would be
        // swallowed too.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &missing);
        launch();
      }
      EXPECT_GT(missing.size(), 0);
      for (int index = 0; index < missing.size(); ++index) {
        // A failed scale, path or size check inside the launch lands in the array as well. Its
        // message lacks this text, so it still fails the test here.
        EXPECT_THAT(missing.GetTestPartResult(index).message(),
                    ::testing::HasSubstr("missing or damaged asset"));
      }
    } else {
      launch();
    }
  }
}

/// Forgets what earlier launches in this process stored, and stores a language choice.
void storeLanguageChoice(bool chosen, int language) {
  engine::Settings& settings = App::storedSettings();
  // Without this key the next app counts as a first launch.
  settings.removeKey(setting::kFirstTimeAppLaunch);
  settings.removeKey(setting::kArabicSupport);
  settings.setBoolForKey(setting::kLanguageButton, chosen);
  settings.setIntegerForKey(setting::kLanguage, language);
}

TEST(Startup, OnlyLaterLaunchesApplyTheStoredLanguage) {
  storeLanguageChoice(true, KRMApplication::kStoredArabic);
  {
    App first;
    // The first launch leaves its mark but stays in English although Arabic is stored; the second
    // launch finds the mark and switches.
    EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kFirstTimeAppLaunch));
    // The default of -1 shows that the 1 was really written.
    EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kArabicSupport, -1), 1);
    EXPECT_EQ(jni::JavaDesktop::language(), "en");
    EXPECT_EQ(engine::Application::getCurrentLanguage(), engine::language::kEnglish);
  }
  {
    App later;
    EXPECT_EQ(jni::JavaDesktop::language(), "ar");
    EXPECT_EQ(engine::Application::getCurrentLanguage(), engine::language::kArabic);
  }
  App::storedSettings().setIntegerForKey(setting::kLanguage, 7);  // neither English nor Arabic
  {
    // The launch before ended in Arabic, so the starting language is given explicitly; an unknown
    // stored value must leave it alone.
    App later(App::Options{.language = "en"});
    EXPECT_EQ(jni::JavaDesktop::language(), "en");
  }
}

TEST(Startup, ALostContextCreatesNoSecondApplication) {
  TempFolder pictures;
  const std::string square = pictures / "square.png";
  ASSERT_TRUE(writePicture(square, 40, 40, 0xd63031ff));
  App app;
  engine::Application* const application = engine::Application::getInstance();
  ASSERT_NE(application, nullptr);
  engine::Ref<engine::Sprite> sprite = engine::Sprite::create(square);
  ASSERT_TRUE(sprite);
  const engine::Vec2 place{60, 60};
  sprite->setPosition(place);
  // The high order draws the square above the screen's own content, so that its pixel can be read.
  engine::Director::getInstance().getRunningScene()->addChild(sprite, 1000);
  // Taken before the loss, so a start-up that ran again and added a scene would show as a higher
  // count.
  const std::size_t scenes = engine::Director::getInstance().getSceneCount();
  int restored = 0;
  engine::Ref<engine::Node> observer = engine::Node::create();
  engine::NotificationCenter::getInstance().addObserver(observer.get(),
                                                        std::string(notification::kEventComeToForeground),
                                                        [&restored](engine::Object*) { ++restored; });

  ASSERT_TRUE(app.loseContext());
  app.step();
  EXPECT_EQ(engine::Application::getInstance(), application);
  EXPECT_EQ(engine::Director::getInstance().getSceneCount(), scenes);
  EXPECT_EQ(restored, 1);
  // The pictures come back on the new context: the square is drawn in its colour.
  const engine::Image frame = app.draw();
  // The position is in design units and the frame in pixels, so it has to be converted before the
  // pixel is read.
  const engine::Vec2 at = engine::Director::getInstance().convertToFrame(place);
  EXPECT_EQ(frame.pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 0xd63031ffu);
  // The callback refers to the local counter, which ends with this test, while the notification
  // center lives on.
  engine::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

TEST(Startup, TheBackgroundDrawsNothingAndResumesMusicOnlyWhenItPlayed) {
  TempFolder sounds;
  const std::string track = sounds / "track.wav";
  ASSERT_TRUE(writeSound(track, 30));
  App app;
  KRMSoundManager* sound = KRMSoundManager::getInstance();
  engine::Director& director = engine::Director::getInstance();

  sound->playMusic(track);
  ASSERT_TRUE(sound->isMusicPlaying());
  app.goToBackground();
  EXPECT_FALSE(sound->isMusicPlaying());
  EXPECT_FALSE(director.isAnimating());
  // Read after the pause, so that ten further steps must add no frame at all.
  const unsigned long frames = director.getFrameCount();
  app.step(10);
  EXPECT_EQ(director.getFrameCount(), frames);
  app.comeToForeground();
  EXPECT_TRUE(director.isAnimating());
  EXPECT_TRUE(sound->isMusicPlaying());

  // Music that had stopped stays stopped.
  sound->stopMusic();
  // The same round trip as above, but with nothing playing when the app leaves, so the return must
  // not start the track again.
  app.goToBackground();
  app.comeToForeground();
  EXPECT_FALSE(sound->isMusicPlaying());
}

}  // namespace
}  // namespace dovrin::test
