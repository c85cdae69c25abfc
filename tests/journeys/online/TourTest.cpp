// The online road's part of the tour: the e-mail forms, the avatar step and their messages, and the bell of
// the notifications with its popup, empty and full, in English and in Arabic, against the real service,
// taken the way a person comes to each. `scripts/tour DIR` runs every
// test of the suite `Tour` with DOVRIN_SCREENSHOTS=DIR; without it the pictures go to the data folder, so
// that each is still drawn.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMLoginView.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "services/lobby/KRMLobby.h"
#include "services/lobby/KRMLobbyXMessageController.h"
#include "tests/journeys/online/OnlineJourney.h"

namespace dovrin::test {
namespace {

/// The account screens follow the offline road's pictures and come before the online menu's.
constexpr int kFirstStep = 51;
/// The notifications come after the online menu's pictures.
constexpr int kNotificationsStep = 71;
/// Long enough for a popup's opening animation to end.
constexpr float kSettleSeconds = 1;

class OnlineTour {
 public:
  OnlineTour(OnlineJourney& journey, std::string language, int firstStep = kFirstStep)
      : journey_(journey), language_(std::move(language)), step_(firstStep) {}

  void picture(const std::string& name) {
    journey_.app().advance(kSettleSeconds);
    const std::string file = language_ + "_" + std::to_string(step_++) + "_" + name;
    EXPECT_TRUE(journey_.app().saveScreenshot(file)) << file;
  }

 private:
  OnlineJourney& journey_;
  std::string language_;
  int step_;
};

void tourTheAccountScreens(const std::string& language) {
  OnlineJourney journey;
  OnlineTour tour(journey, language);
  journey.open({}, language);
  App& app = journey.app();
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>()) << journey.journey().onScreen();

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

/// What the member's lists would bring: two friend requests, a missed game and an accepted request.
void postTheMemberLists() {
  const auto list = [](std::initializer_list<engine::Ref<engine::Dictionary>> entries) {
    engine::Ref<engine::Array> array = engine::Array::create();
    for (const engine::Ref<engine::Dictionary>& entry : entries) array->add(entry);
    return array;
  };
  const auto request = [](const char* name) {
    engine::Ref<engine::Dictionary> entry =
        engine::Dictionary::create({{"ScreenName", name}, {"MemberId", "55"}});
    entry->setBool("IsIncomming", true);
    return entry;
  };
  const auto post = [](std::string_view name, const char* key, const engine::Ref<engine::Array>& array) {
    const engine::Ref<engine::Dictionary> update = engine::Dictionary::create();
    update->set(key, array);
    engine::NotificationCenter::getInstance().post(name, update.get());
  };
  post(notification::kFriendInvitationUpdate, "friendRequestData", list({request("Lina"), request("Omar")}));
  post(notification::kMissedGameInvitationUpdate, "gameRequestData",
       list({engine::Dictionary::create({{"Id", "1"}, {"Content", R"({"friendName":"Karim"})"}})}));
  post(notification::kFriendAcceptNotifUpdate, "friendAcceptData",
       list({engine::Dictionary::create({{"Id", "2"}, {"Content", R"({"acceptorName":"Rana"})"}})}));
}

void tourTheNotifications(const std::string& language) {
  OnlineJourney journey;
  OnlineTour tour(journey, language, kNotificationsStep);
  journey.open({}, language);
  App& app = journey.app();
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());
  ASSERT_NO_FATAL_FAILURE(
      journey.registerByEmail("bell." + language + "@example.com", "tour-password", "Bell" + language));
  KRMInvitationNotificator* bell =
      rootOf().getMainMenuController()->getMenuView()->getTopInfoView()->getInvitationBell();
  ASSERT_NE(bell, nullptr);
  // The first hints of a new member come one after another.
  ASSERT_TRUE(journey.waitFor([&] {
    journey.journey().closeHint();
    app.advance(kSettleSeconds);
    return !journey.journey().hintShown();
  }));
  app.tap(*itemOf(bell->getBellButton()));
  ASSERT_NE(rootOf().getInvitationPopup(), nullptr) << journey.journey().onScreen();
  tour.picture("notifications_empty");
  // A member's game invitation, as the lobby keeps it, and the member's lists, once the service's own
  // answer (none of each) is in.
  ASSERT_TRUE(
      journey.waitFor([] { return !rootOf().getMainScreenController()->getLoader()->GetIsLoading(); }));
  ASSERT_NE(rootOf().getLobby(), nullptr);
  rootOf().getLobby()->getInvitationStore()->parseMessage({"7", "4512", "77", "Samir", "{}"});
  postTheMemberLists();
  // The news is told with a toast while the bell blinks; both are over before the pictures.
  app.advance(KRMInvitationNotificator::kBlinkSeconds);
  tour.picture("notifications_full");
  app.tap(*itemOf(rootOf().getInvitationPopup()->getBackButton()));
  tour.picture("bell_with_number");
}

TEST(Tour, TheNotificationsInEnglish) { tourTheNotifications("en"); }

TEST(Tour, TheNotificationsInArabic) { tourTheNotifications("ar"); }

}  // namespace
}  // namespace dovrin::test
