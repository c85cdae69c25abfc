// The online road's part of the tour: the e-mail forms, the avatar step and their messages, in English and
// in Arabic, against the real service, taken the way a person comes to each. `scripts/tour DIR` runs every
// test of the suite `Tour` with DOVRIN_SCREENSHOTS=DIR; without it the pictures go to the data folder, so
// that each is still drawn.

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMLoginView.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "tests/journeys/online/OnlineJourney.h"

namespace dovrin::test {
namespace {

/// The account screens follow the offline road's pictures and come before the online menu's.
constexpr int kFirstStep = 51;
/// Long enough for a popup's opening animation to end.
constexpr float kSettleSeconds = 1;

class OnlineTour {
 public:
  OnlineTour(OnlineJourney& journey, std::string language)
      : journey_(journey), language_(std::move(language)) {}

  void picture(const std::string& name) {
    journey_.app().advance(kSettleSeconds);
    const std::string file = language_ + "_" + std::to_string(step_++) + "_" + name;
    EXPECT_TRUE(journey_.app().saveScreenshot(file)) << file;
  }

 private:
  OnlineJourney& journey_;
  std::string language_;
  int step_ = kFirstStep;
};

void tourTheAccountScreens(const std::string& language) {
  OnlineJourney journey;
  OnlineTour tour(journey, language);
  journey.open({}, language);
  App& app = journey.app();
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());

  ASSERT_NO_FATAL_FAILURE(journey.logIn("nobody@example.com", "not-a-member"));
  const std::string refused = localizedText(TextId::IncorrectEmailOrPassword);
  ASSERT_TRUE(journey.waitFor([&] { return journey.message() == refused; })) << journey.journey().onScreen();
  tour.picture("login_refused");
  app.tap(localizedImagePath(ImageId::CloseButton));
  tour.picture("login_form");
  app.tap(*itemOf(rootOf().getLoginController()->getLoginView()->getBackButton()));
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());

  app.tap(localizedImagePath(ImageId::SignUpButton));
  ASSERT_TRUE(journey.reach<KRMLoginController>());
  KRMLoginView& form = *rootOf().getEmailSignUpController()->getLoginView();
  journey.typeInto(*form.getEmailBox(), "tour@example");
  tour.picture("signup_form");
  app.tap(*itemOf(form.getNextButton()));
  tour.picture("signup_invalid_email");
  app.tap(localizedImagePath(ImageId::CloseButton));
  journey.typeInto(*form.getEmailBox(), "tour." + language + "@example.com");
  journey.typeInto(*form.getPasswordBox(), "tour-password");
  app.tap(*itemOf(form.getNextButton()));
  ASSERT_TRUE(journey.reach<KRMGenderSelectionViewController>());
  KRMGenderSelectionView& step = *rootOf().getGenderSelectionController()->getGenderSelectionView();
  tour.picture("avatar_step");
  journey.typeInto(*step.getNicknameBox(), "Tourist" + language);
  app.tap(*itemOf(step.getPlayButton()));
  const std::string welcome = localizedText(TextId::RegistrationSucceeded);
  ASSERT_TRUE(journey.waitFor([&] { return journey.message() == welcome; })) << journey.journey().onScreen();
  tour.picture("registered");
  app.tap(localizedImagePath(ImageId::OkButton));
  ASSERT_TRUE(journey.reach<KRMMainMenuViewController>()) << journey.journey().onScreen();
}

TEST(Tour, TheAccountScreensInEnglish) { tourTheAccountScreens("en"); }

TEST(Tour, TheAccountScreensInArabic) { tourTheAccountScreens("ar"); }

}  // namespace
}  // namespace dovrin::test
