// What the bridges' queries and requests give on a desktop, and with the Java side missing.
#include <gtest/gtest.h>

#include "services/bridges/ChartBoostBridge.h"
#include "services/bridges/KRMActivityBridge.h"
#include "services/bridges/KRMDpiCalculatorBridge.h"
#include "services/bridges/KRMEditTextBridge.h"
#include "services/bridges/KRMFacebookBridge.h"
#include "services/bridges/KRMFlurryAnalyticsBridge.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMLanguageSettingsBridge.h"
#include "services/bridges/KRMMessagingBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/jni/JavaDesktop.h"
#include "services/jni/JavaMainLoop.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/bridges/Recorders.h"

namespace dovrin::test {
namespace {

/// The bridges' queries, each with what a desktop answers.
struct Query {
  const char* name;
  // A lambda without captures converts to this plain function pointer. Each one returns its answer
  // as a double, so numbers and yes-or-no answers fit one table, with true as 1 and false as 0.
  double (*ask)();
  // Holds only while the game's Java classes are present; without them every query is expected to
  // give 0.
  double desktop;
};

// The neutral result is 0, so a row such as checkNotifClick with its -1 also tells a real answer
// of the Java side from a method that was not found.
const Query kQueries[] = {
    {"calculateDPI", [] { return double(KRMDpiCalculatorBridge::calculateDPI()); }, 320},
    {"screenSize", [] { return double(KRMDpiCalculatorBridge::screenSize()); }, 2},
    {"checkVersion", [] { return KRMDpiCalculatorBridge::checkVersion(); }, 1.0},
    {"getCurrentVersion", [] { return KRMDpiCalculatorBridge::getCurrentVersion(); }, 1.04},
    {"checkNotifClick", [] { return double(KRMDpiCalculatorBridge::checkNotifClick()); }, -1},
    {"checkNotifClickMember", [] { return double(KRMDpiCalculatorBridge::checkNotifClickMember()); }, -1},
    {"startVibrator", [] { return KRMDpiCalculatorBridge::startVibrator(); }, 0},
    {"isNetworkConnected", [] { return double(KRMNetworkConnectionBridge::isNetworkConnected()); }, 1},
    {"isWifiConnected", [] { return double(KRMNetworkConnectionBridge::isWifiConnected()); }, 1},
    {"support", [] { return KRMNetworkConnectionBridge::support(); }, 0},
    {"isArabicSupported", [] { return double(KRMLanguageSettingsBridge::isArabicSupported()); }, 1},
    {"gotoPlayStore", [] { return double(KRMActivityBridge::gotoPlayStore()); }, 1},
    {"postOnWall", [] { return double(KRMFacebookBridge::postOnWall("hi")); }, 0},
};

/// The requests without an answer; none may fail or leave anything behind.
void makeEveryRequest() {
  // Called with and without the game's Java classes, so each of these calls also has to return
  // normally when its Java method is missing.
  KRMGoogleAnalyticsBridge::logScreens("Splash");
  KRMGoogleAnalyticsBridge::logEvents("First Time App Launch", "App_launch");
  KRMFlurryAnalyticsBridge::logEvent("Start");
  KRMLanguageSettingsBridge::setLanguage("ar");
  KRMMessagingBridge::launchRatingApp();
  ChartBoostBridge::showChartBoostAdEvent1();
  ChartBoostBridge::showChartBoostAdEvent5();
  KRMWifiPlayBridge::startPoller();
  KRMWifiPlayBridge::updatePoller();
  KRMWifiPlayBridge::endPoller();
  KRMFacebookBridge::getFriendsList();
}

class DesktopAnswers : public JavaTest {};

TEST_F(DesktopAnswers, QueriesGiveTheDesktopsAnswers) {
  // Compares with a tolerance of a few rounding steps, since a value such as 1.04 has no exact
  // binary form.
  for (const Query& query : kQueries) EXPECT_DOUBLE_EQ(query.ask(), query.desktop) << query.name;
  makeEveryRequest();
}

TEST_F(DesktopAnswers, SettingsChangeTheAnswers) {
  // "off" here and "false" in the next line both count as switched off.
  JavaTestVm::setProperty("dovrin.network", "off");
  JavaTestVm::setProperty("dovrin.wifi", "false");
  JavaTestVm::setProperty("dovrin.dpi", "160");
  // Text that is no number falls back to the usual answer, 2, as in kQueries, while the valid 160
  // above replaces the usual 320.
  JavaTestVm::setProperty("dovrin.screenLayout", "not a number");
  EXPECT_FALSE(KRMNetworkConnectionBridge::isNetworkConnected());
  EXPECT_FALSE(KRMNetworkConnectionBridge::isWifiConnected());
  EXPECT_EQ(KRMDpiCalculatorBridge::calculateDPI(), 160);
  EXPECT_EQ(KRMDpiCalculatorBridge::screenSize(), 2);
}

TEST_F(DesktopAnswers, MessagesGoToTheClipboardAndAreConfirmed) {
  auto popup = engine::create<MessageRecorder>();
  // Mixes plain letters, a character of four UTF-8 bytes and Arabic letters, so the text must
  // survive the conversion to Java and back unchanged.
  const std::string invitation = "Play Dovrin with me \xF0\x9F\x83\x8F \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8";
  KRMMessagingBridge::sendSMS(invitation, popup.get());
  // The popup's confirmation comes through the main loop, so it has to be drained before anything
  // is heard.
  ASSERT_TRUE(drainUntil([&] { return !popup->heard.empty(); }));
  EXPECT_EQ(jni::JavaDesktop::takeClipboardText(), invitation);
  // Taking the text empties the store, so a second take gives an empty string; the toasts below
  // work the same way.
  EXPECT_EQ(jni::JavaDesktop::takeClipboardText(), "");
  EXPECT_EQ(jni::JavaDesktop::takeToast(), "Copied to the clipboard");
  KRMMessagingBridge::sendToastMessage("You have a new invitation");
  EXPECT_EQ(jni::JavaDesktop::takeToast(), "You have a new invitation");
  EXPECT_EQ(jni::JavaDesktop::takeToast(), "");
  // Shows that no request was waiting beforehand, so the one found below comes from onClose().
  EXPECT_FALSE(jni::JavaDesktop::takeCloseRequest());
  KRMActivityBridge::onClose();
  EXPECT_TRUE(jni::JavaDesktop::takeCloseRequest());
  EXPECT_FALSE(jni::JavaDesktop::takeCloseRequest()) << "a request is taken once";
}

TEST_F(DesktopAnswers, TheHostLearnsTheLanguageAndReportsTyping) {
  // Two codes, so that an answer which never changes cannot pass.
  for (const std::string code : {"ar", "en"}) {
    KRMLanguageSettingsBridge::setLanguage(code);
    EXPECT_EQ(jni::JavaDesktop::language(), code);
  }

  auto chat = engine::create<KeyboardRecorder>();
  KRMEditTextBridge::setDelegate(chat.get());
  // Shown comes before hidden, and still the chat's only line is the "down" of the hiding.
  jni::JavaDesktop::keyboardShown();
  jni::JavaDesktop::keyboardHidden();
  ASSERT_TRUE(drainUntil([&] { return !chat->heard.empty(); }));
  EXPECT_EQ(chat->heard, std::vector<std::string>{"down"});
}

/// The Java machine without the game's classes: every bridge finds its method missing.
class WithoutJavaSide : public ::testing::Test {
 protected:
  // Starts the machine itself instead of using JavaTest, because the game's classes have to be
  // left out.
  void SetUp() override { JavaTestVm::start(/*withGameClasses=*/false); }
  // A failed JNI lookup leaves a Java exception pending, which must be cleared before most other
  // JNI calls; a warning recorded along the way fails the test.
  void TearDown() override { EXPECT_EQ(JavaTestVm::jniWarnings(), std::vector<std::string>{}); }
};

TEST_F(WithoutJavaSide, EveryQueryGivesTheNeutralResult) {
  // A process can have only one Java machine. If an earlier test started it with the game's
  // classes, they cannot be taken out again and this test has nothing to check.
  if (JavaTestVm::hasGameClasses()) GTEST_SKIP() << "this process's Java machine has the game's classes";
  for (const Query& query : kQueries) EXPECT_EQ(query.ask(), 0.0) << query.name;
  // An empty string means that no Java method answered, unlike the "{}" of a Java side that found
  // no device.
  EXPECT_EQ(KRMWifiPlayBridge::getDeviceListJSONString("Dovrin Game At"), "");
  makeEveryRequest();
  // Nothing was left in the main loop's queue by requests that never reached Java.
  EXPECT_EQ(jni::JavaMainLoop::drain(), 0);
}

}  // namespace
}  // namespace dovrin::test
