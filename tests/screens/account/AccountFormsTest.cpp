// The e-mail forms and the avatar step in the running app, under real touches and typing: what each mode of
// the form checks and where it leads, what the login form shows on opening, the avatar and nickname
// choices, and every part on screen and clear of the others in both languages.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMLoginView.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "tests/screens/account/AccountFixture.h"

namespace dovrin::test {
namespace {

constexpr char kEmail[] = "ali@example.com";
constexpr char kPassword[] = "s3cret-Word";

class AccountForms : public AccountFixture {
 protected:
  // Gives null whenever another screen is current, so the tests also use it to tell which screen
  // is showing. It looks the form up afresh on each call, which keeps a test from holding on to a
  // form after a change of screen.
  KRMLoginView* form() const {
    auto* controller = dynamic_cast<KRMLoginController*>(rootOf().getCurrentController());
    return controller ? controller->getLoginView() : nullptr;
  }
  // Works like form(): a null result means that the avatar step is not the current screen.
  KRMGenderSelectionView* avatarStep() const {
    auto* controller = dynamic_cast<KRMRegistrationController*>(rootOf().getCurrentController());
    return controller ? controller->getGenderSelectionView() : nullptr;
  }
  /// The avatar step of an e-mail sign-up, as the form asks for it.
  void openAvatarStep() {
    // Goes straight to the step with the values the form would pass on, so these tests do not
    // depend on the form's own checks.
    navigate(action::kGenderSelection, {{"subAction", "signup"}, {"Email", kEmail}, {"Password", kPassword}});
    app_->step();
    // A failure here ends only this helper, and the calling test runs on.
    ASSERT_NE(avatarStep(), nullptr);
  }
};

TEST_F(AccountForms, TheSignUpFormChecksTheFieldsAndLeadsToTheAvatarStepWithThem) {
  open();
  app_->tap(localizedImagePath(ImageId::SignUpButton));
  app_->step();
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(form()->getTitle()->getString(), localizedText(TextId::RegisterTitle));
  struct Case {
    std::string email;
    std::string password;
    TextId error;
  };
  // The first three cases cover each way of leaving a field empty; the last has both fields filled
  // but an address without a dot after the @ sign.
  const Case refused[] = {
      {"", "", TextId::EmailOrPasswordFieldEmpty},
      {kEmail, "", TextId::EmailOrPasswordFieldEmpty},
      {"", kPassword, TextId::EmailOrPasswordFieldEmpty},
      {"ali@example", kPassword, TextId::InvalidEmail},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.email + " / " + c.password);
    // Both boxes are typed anew in every case, because a refused form stays open and would
    // otherwise carry text over from the case before.
    typeInto(*form()->getEmailBox(), c.email);
    typeInto(*form()->getPasswordBox(), c.password);
    app_->tap(*itemOf(form()->getNextButton()));
    app_->step();
    EXPECT_EQ(message(), localizedText(c.error));
    // The popup is closed before the next case, so that the next message read belongs to that case
    // and the form can be tapped again.
    closeMessage();
    EXPECT_NE(form(), nullptr) << "a refused form stays";
  }
  typeInto(*form()->getEmailBox(), kEmail);
  typeInto(*form()->getPasswordBox(), kPassword);
  // Looks for the password as plain text anywhere on the screen while the box still holds it.
  EXPECT_FALSE(app_->shows(kPassword)) << "the password is shown";
  app_->tap(*itemOf(form()->getNextButton()));
  app_->step();
  ASSERT_NE(avatarStep(), nullptr);
  // The controller must hold exactly what was typed, along with the kind of sign-up, because the
  // avatar step itself has no boxes for the e-mail and password.
  KRMGenderSelectionViewController* step = rootOf().getGenderSelectionController();
  EXPECT_EQ(step->getEmail(), kEmail);
  EXPECT_EQ(step->getPassword(), kPassword);
  EXPECT_EQ(step->getControllerType(), TYPE_OF_LOGIN_OR_SIGNUP::EmailSignUp);

  app_->tap(*itemOf(avatarStep()->getBackButton()));
  app_->step();
  EXPECT_NE(form(), nullptr) << "back leads to the form";
}

TEST_F(AccountForms, TheLoginFormOpensWithTheLastEmailAndAnEmptyPassword) {
  // Stored before the app is opened, and after SetUp has removed what earlier tests left under
  // this key.
  App::storedSettings().setStringForKey(setting::kLastEmail, kEmail);
  open();
  app_->tap(localizedImagePath(ImageId::LoginButton));
  app_->step();
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(form()->getTitle()->getString(), localizedText(TextId::LoginTitle));
  EXPECT_EQ(form()->getEmailBox()->getText(), kEmail);
  EXPECT_EQ(form()->getPasswordBox()->getText(), "");

  // The password box is still empty from opening, so both fields are empty when the button is
  // tapped.
  typeInto(*form()->getEmailBox(), "");
  app_->tap(*itemOf(form()->getNextButton()));
  app_->step();
  // The login form has its own text for empty fields, a different TextId from the one the sign-up
  // form shows.
  EXPECT_EQ(message(), localizedText(TextId::EmailOrPasswordEmpty));
}

TEST_F(AccountForms, TheFirstAvatarIsChosenUntilTheOtherIsTapped) {
  open();
  openAvatarStep();
  KRMGenderSelectionView& step = *avatarStep();
  // Gender "1" stands for the first avatar and "0" for the second. The chosen avatar's item is
  // disabled and the other one enabled, so exactly one of them can be tapped at a time.
  EXPECT_EQ(step.getGender(), "1");
  EXPECT_FALSE(step.getFirstAvatar()->getMenuItem()->isEnabled());
  EXPECT_TRUE(step.getSecondAvatar()->getMenuItem()->isEnabled());
  EXPECT_TRUE(app_->shows(KRMGenderSelectionView::kFirstAvatarChosen));

  app_->tap(*itemOf(step.getSecondAvatar()));
  EXPECT_EQ(step.getGender(), "0");
  EXPECT_TRUE(step.getFirstAvatar()->getMenuItem()->isEnabled());
  EXPECT_FALSE(step.getSecondAvatar()->getMenuItem()->isEnabled());
  app_->tap(*itemOf(step.getSecondAvatar()));  // the chosen avatar takes no tap
  EXPECT_EQ(step.getGender(), "0");
  // The first avatar can be tapped again only because choosing the second enabled it.
  app_->tap(*itemOf(step.getFirstAvatar()));
  EXPECT_EQ(step.getGender(), "1");
}

TEST_F(AccountForms, TheNicknameTakesTenCharactersAndAnEmptyOneIsRefused) {
  open();
  openAvatarStep();
  KRMGenderSelectionView& step = *avatarStep();
  typeInto(*step.getNicknameBox(), "Scheherazade");
  // The name typed has twelve characters; the first ten stay and the last two, "de", are dropped.
  EXPECT_EQ(step.getNicknameBox()->getText(), "Scheheraza");

  // Empties the box through the same helper, so the nickname is the field left blank when play is
  // tapped.
  typeInto(*step.getNicknameBox(), "");
  app_->tap(*itemOf(step.getPlayButton()));
  app_->step();
  EXPECT_EQ(message(), localizedText(TextId::AllFieldsRequired));
  // The message alone would not prove that the step stopped, so the navigation log is checked for
  // the registering action as well.
  EXPECT_FALSE(log_.saw(action::kRegistering)) << "nothing was sent";
}

/// The forms and the avatar step in English and in Arabic.
class AccountFormsLook : public AccountForms, public ::testing::WithParamInterface<std::string> {};

TEST_P(AccountFormsLook, EveryPartIsWhollyOnScreenAndClearOfTheOthers) {
  open({.language = GetParam()});
  // Both forms are checked in one app, so each pass first returns to the sign-up screen, where the
  // two buttons are.
  for (const ImageId button : {ImageId::LoginButton, ImageId::SignUpButton}) {
    KRMDovrinUILayer& root = rootOf();
    root.gotoView(root.getSignUpController());
    app_->step();
    app_->tap(localizedImagePath(button));
    app_->step();
    ASSERT_NE(form(), nullptr);
    const KRMLoginView& shown = *form();
    // The mode and the language are both part of the file name, so no screenshot overwrites
    // another.
    const std::string name = button == ImageId::LoginButton ? "LoginForm_" : "SignUpForm_";
    EXPECT_TRUE(app_->saveScreenshot(name + GetParam()));
    // Names go with the parts so that a failure can tell which of them is off screen or overlaps.
    // The title and boxes are passed as they are, the buttons as their menu items, and the
    // pictures are looked up by path.
    expectOnScreenAndApart({
        {"title", shown.getTitle()},
        {"divider", app_->findPicture(KRMLoginView::kDivider)},
        {"e-mail", shown.getEmailBox()},
        {"password", shown.getPasswordBox()},
        {"next", itemOf(shown.getNextButton())},
        {"back", itemOf(shown.getBackButton())},
        {"sound", app_->findPicture(KRMLoginView::kSoundOff)},
    });
  }
  // Opened from the last form of the loop, since the navigation does not need the sign-up screen
  // to be current.
  openAvatarStep();
  const KRMGenderSelectionView& step = *avatarStep();
  EXPECT_TRUE(app_->saveScreenshot("AvatarStep_" + GetParam()));
  expectOnScreenAndApart({
      {"title", app_->findPicture(localizedImagePath(ImageId::CharacterText))},
      {"or", app_->findPicture(localizedImagePath(ImageId::OrText))},
      {"first avatar", itemOf(step.getFirstAvatar())},
      {"second avatar", itemOf(step.getSecondAvatar())},
      {"play", itemOf(step.getPlayButton())},
      {"back", itemOf(step.getBackButton())},
      {"nickname", step.getNicknameBox()},
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountFormsLook, ::testing::Values("en", "ar"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest puts this name at the end of the test's name, where it
                           // must be unique and made of letters, digits or underscores.
                           return info.param == "ar" ? "Arabic" : "English";
                         });

}  // namespace
}  // namespace dovrin::test
