// The sign-up screen in the running app, under real touches: what each button asks the root object for,
// the language buttons, the sound pictures and a social-network sign-in that cannot go on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Application.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/account/KRMSignUpScreenView.h"
#include "services/jni/JavaDesktop.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// The four requests a button of the screen can post.
const std::vector<std::string_view> kButtonActions = {action::kSignup, action::kSignin, action::kPlayOffline1,
                                                      action::kLanguageChanged};

/// The app on the sign-up screen, as a player who has never chosen a language. One app per test: the
/// process boots one.
class SignUpScreenTest : public ::testing::Test {
 protected:
  void open(const App::Options& options = {}) {
    App::storedSettings().removeKey(setting::kLanguage);
    App::storedSettings().removeKey(setting::kLanguageButton);
    app_ = std::make_unique<App>(options);
    show();
  }

  /// Goes to the sign-up screen and forgets the requests posted so far.
  void show() {
    KRMDovrinUILayer& root = rootOf();
    root.historyAndGotoView(root.getSignUpController());
    app_->step();
    ASSERT_NE(view(), nullptr);
    log_.clear();
  }

  KRMSignUpScreenView* view() const {
    KRMSignUpScreenController* controller = rootOf().getSignUpController();
    return controller ? controller->getSignUpView() : nullptr;
  }

  /// The button requests posted since the screen was shown.
  std::vector<std::string> buttonRequests() const {
    std::vector<std::string> found;
    for (const std::string& posted : log_.actions())
      if (std::ranges::find(kButtonActions, posted) != kButtonActions.end()) found.push_back(posted);
    return found;
  }

  bool largeButtonsTouchable() const {
    KRMSignUpScreenView& shown = *view();
    return shown.getSocialButton()->isTouchEnabled() && shown.getSignUpButton()->isTouchEnabled() &&
           shown.getLogInButton()->isTouchEnabled() && shown.getSkipButton()->isTouchEnabled();
  }

  std::unique_ptr<App> app_;
  NavigationLog log_;
};

TEST_F(SignUpScreenTest, EachButtonPostsItsAction) {
  open();
  struct Case {
    std::string button;  // a picture, or the text of a language button
    std::string_view action;
  };
  // The language switch comes last: it leaves English.
  const Case cases[] = {
      {localizedImagePath(ImageId::SignUpButton), action::kSignup},
      {localizedImagePath(ImageId::LoginButton), action::kSignin},
      {localizedImagePath(ImageId::Skip), action::kPlayOffline1},
      {KRMSignUpScreenView::kArabicName, action::kLanguageChanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    show();
    app_->tap(c.button);
    EXPECT_EQ(buttonRequests(), std::vector<std::string>{std::string(c.action)});
  }
  // The Java side and the stored choice speak Arabic now, and so does the new sign-up screen.
  EXPECT_EQ(jni::JavaDesktop::language(), "ar");
  app_->step();
  EXPECT_TRUE(app_->shows(arabicImagePath(ImageId::LoginButton)));
  EXPECT_TRUE(app_->shows(arabicImagePath(ImageId::Skip)));
  EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kLanguage), 1);
  EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kLanguageButton));
}

/// The screen in English and in Arabic.
class SignUpScreenLanguageTest : public SignUpScreenTest, public ::testing::WithParamInterface<std::string> {
 protected:
  bool arabic() const { return GetParam() == "ar"; }
};

TEST_P(SignUpScreenLanguageTest, TheCurrentLanguagesButtonIsYellowAndATapOnItOnlyRecordsTheChoice) {
  open({.language = GetParam()});
  const engine::Color3B yellow{255, 255, 0};
  const engine::Color3B white{255, 255, 255};
  const char* current = arabic() ? KRMSignUpScreenView::kArabicName : KRMSignUpScreenView::kEnglishName;
  const char* other = arabic() ? KRMSignUpScreenView::kEnglishName : KRMSignUpScreenView::kArabicName;
  ASSERT_TRUE(app_->shows(current));
  EXPECT_EQ(app_->findText(current)->getColor(), yellow);
  EXPECT_EQ(app_->findText(other)->getColor(), white);

  const KRMSignUpScreenView* before = view();
  app_->tap(current);
  app_->step();
  EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kLanguageButton));
  EXPECT_FALSE(App::storedSettings().hasKey(setting::kLanguage));
  EXPECT_EQ(jni::JavaDesktop::language(), GetParam());
  EXPECT_EQ(buttonRequests(), std::vector<std::string>{});
  EXPECT_EQ(view(), before);
}

TEST_P(SignUpScreenLanguageTest, EveryPictureAndControlIsWhollyOnScreenAndClearOfTheOthers) {
  open({.language = GetParam()});
  EXPECT_TRUE(app_->saveScreenshot("SignUpScreen_" + GetParam()));
  KRMSignUpScreenView& shown = *view();
  const ScreenParts parts = {
      {"title", app_->findPicture(localizedImagePath(ImageId::LoginText))},
      {"caption", app_->findPicture(localizedImagePath(ImageId::SignUpText))},
      {"divider", app_->findPicture(KRMSignUpScreenView::kDivider)},
      {"sound", app_->findPicture(KRMSignUpScreenView::kSoundOff)},
      {"social", itemOf(shown.getSocialButton())},
      {"sign up", itemOf(shown.getSignUpButton())},
      {"log in", itemOf(shown.getLogInButton())},
      {"skip", itemOf(shown.getSkipButton())},
      {"Arabic", itemOf(shown.getArabicButton())},
      {"English", itemOf(shown.getEnglishButton())},
  };
  expectOnScreenAndApart(parts);
}

INSTANTIATE_TEST_SUITE_P(Languages, SignUpScreenLanguageTest, ::testing::Values("en", "ar"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param == "ar" ? "Arabic" : "English";
                         });

TEST_F(SignUpScreenTest, TheSoundPicturesShowTheChangeATapMakesAndToggleTheMute) {
  open();
  KRMSoundManager& sound = *KRMSoundManager::getInstance();
  if (sound.isMuted()) view()->ToggleMusic();
  ASSERT_TRUE(app_->shows(KRMSignUpScreenView::kSoundOff));
  EXPECT_FALSE(app_->shows(KRMSignUpScreenView::kSoundOn));

  app_->tap(KRMSignUpScreenView::kSoundOff);
  EXPECT_TRUE(sound.isMuted());
  EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kMusicMuted));
  EXPECT_TRUE(app_->shows(KRMSignUpScreenView::kSoundOn));
  EXPECT_FALSE(app_->shows(KRMSignUpScreenView::kSoundOff));

  app_->tap(KRMSignUpScreenView::kSoundOn);
  EXPECT_FALSE(sound.isMuted());
  EXPECT_FALSE(App::storedSettings().getBoolForKey(setting::kMusicMuted, true));
  EXPECT_TRUE(app_->shows(KRMSignUpScreenView::kSoundOff));
  EXPECT_EQ(buttonRequests(), std::vector<std::string>{});
}

TEST_F(SignUpScreenTest, ASocialSignInWithoutNetworkShowsTheErrorAtOnceAndKeepsTheButtons) {
  open({.settings = {{"dovrin.network", "off"}}});
  app_->tap(localizedImagePath(ImageId::SocialLoginButton));
  ASSERT_TRUE(log_.saw(action::kShowErrorMessage));
  const engine::Ref<engine::Dictionary>& error = log_.requests().front();
  EXPECT_EQ(error->getString("action"), action::kShowErrorMessage);
  EXPECT_EQ(error->getString("message"), localizedText(TextId::CouldNotLogIn));
  EXPECT_EQ(error->getString("title"), "Error");
  EXPECT_EQ(view()->getSignInIndicator(), nullptr);
  EXPECT_TRUE(largeButtonsTouchable());
  EXPECT_TRUE(app_->shows(localizedText(TextId::CouldNotLogIn)));
  EXPECT_TRUE(app_->saveScreenshot("SignUpScreen_noNetwork"));

  // Once the popup is closed, the screen's buttons answer again.
  app_->tap(localizedImagePath(ImageId::CloseButton));
  EXPECT_FALSE(app_->shows(localizedText(TextId::CouldNotLogIn)));
  app_->tap(localizedImagePath(ImageId::LoginButton));
  EXPECT_TRUE(log_.saw(action::kSignin));
}

TEST_F(SignUpScreenTest, ASocialSignInThatTheSocialNetworkRefusesGivesTheButtonsBack) {
  open();  // the network is up, but this computer has no social-network identity
  view()->doFacebookLogin();
  ASSERT_NE(view()->getSignInIndicator(), nullptr);
  EXPECT_FALSE(view()->getSignUpButton()->isTouchEnabled());
  EXPECT_TRUE(app_->stepUntil([this] { return view()->getSignInIndicator() == nullptr; }, 5));
  EXPECT_TRUE(largeButtonsTouchable());
  EXPECT_EQ(buttonRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dovrin::test
