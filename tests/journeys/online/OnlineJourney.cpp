#include "tests/journeys/online/OnlineJourney.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMLoginView.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "services/bridges/KRMAndHttpClient.h"
#include "services/bridges/KRMFriendListFetcherBridge.h"

namespace dovrin::test {
namespace {

constexpr char kRestSetting[] = "dovrin.rest.address";
constexpr char kTopBarSettings[] = "Misc/setting_button.png";
/// Taps that a button may take before it answers: each hint still up takes one.
constexpr int kTapsPastHints = 4;
/// Long enough for a menu's opening animation to end.
constexpr float kSettleSeconds = 1;
/// How long the web requests must have been quiet before an app goes: one answered may lead to the next.
constexpr int kQuietFrames = 30;

bool requestsInFlight() { return KRMAndHttpClient::isLoading() || KRMFriendListFetcherBridge::isLoading(); }

}  // namespace

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

StandardErrorCapture::StandardErrorCapture(std::string path) : path_(std::move(path)) {
  std::fflush(stderr);
  const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file < 0) return;
  saved_ = ::dup(STDERR_FILENO);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
}

StandardErrorCapture::~StandardErrorCapture() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

std::string StandardErrorCapture::text() const {
  std::fflush(stderr);
  return fileText(path_);
}

OnlineJourney::OnlineJourney() : serviceLogPath_(folder_ / "service.log") {
  Journey::forgetStoredChoices();
  capture_ = std::make_unique<StandardErrorCapture>(folder_ / "stderr.log");
  service_ = std::make_unique<service::test::ServiceProcess>(folder_ / "service", serviceLogPath_);
  EXPECT_NE(service_->port(), 0) << "the service did not start";
}

OnlineJourney::~OnlineJourney() {
  close();
  service_.reset();
}

// The next app of this process would take an answer to this app's request as its own (a refresh after a
// registration, answered once the next app is up, reads to it as a failed login), so the app goes once its
// requests are in.
void OnlineJourney::close() {
  if (journey_) {
    int quiet = 0;
    waitFor([&] { return (quiet = requestsInFlight() ? 0 : quiet + 1) >= kQuietFrames; });
  }
  journey_.reset();
}

Journey& OnlineJourney::open(std::map<std::string, std::string> settings, std::string language) {
  close();
  settings[kRestSetting] = "http://127.0.0.1:" + std::to_string(service_->port());
  journey_ = std::make_unique<Journey>(
      App::Options{.language = std::move(language), .settings = std::move(settings)});
  return *journey_;
}

bool OnlineJourney::waitFor(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app().host().frame(KRMAndHttpClient::isLoading() ? 0 : App::kFrame, /*draw=*/false);
  }
  return true;
}

void OnlineJourney::typeInto(engine::EditBox& box, const std::string& text) {
  box.setText("");
  app().tap(box);
  ASSERT_TRUE(box.isEditing()) << "the box took no keyboard";
  app().type(text);
  app().pressEnter();
}

std::string OnlineJourney::message() const {
  const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  return popup && popup->isVisible() ? popup->getTitleLabel()->getString() : std::string();
}

void OnlineJourney::tapStart() {
  ASSERT_TRUE(waitFor([this] { return app().shows(localizedImagePath(ImageId::LetsPlayButton)); }));
  app().tap(localizedImagePath(ImageId::LetsPlayButton));
}

void OnlineJourney::registerByEmail(const std::string& email, const std::string& password,
                                    const std::string& nickname) {
  app().tap(localizedImagePath(ImageId::SignUpButton));
  ASSERT_TRUE(reach<KRMLoginController>()) << journey_->onScreen();
  KRMLoginView& form = *rootOf().getEmailSignUpController()->getLoginView();
  typeInto(*form.getEmailBox(), email);
  typeInto(*form.getPasswordBox(), password);
  app().tap(*itemOf(form.getNextButton()));
  ASSERT_TRUE(reach<KRMGenderSelectionViewController>()) << journey_->onScreen();
  KRMGenderSelectionView& step = *rootOf().getGenderSelectionController()->getGenderSelectionView();
  app().tap(*itemOf(step.getSecondAvatar()));
  typeInto(*step.getNicknameBox(), nickname);
  app().tap(*itemOf(step.getPlayButton()));
  const std::string welcome = localizedText(TextId::RegistrationSucceeded);
  ASSERT_TRUE(waitFor([&] { return message() == welcome; })) << journey_->onScreen();
  app().tap(localizedImagePath(ImageId::OkButton));
  ASSERT_TRUE(reach<KRMMainMenuViewController>()) << journey_->onScreen();
}

void OnlineJourney::logIn(const std::string& email, const std::string& password) {
  app().tap(localizedImagePath(ImageId::LoginButton));
  ASSERT_TRUE(reach<KRMLoginController>()) << journey_->onScreen();
  KRMLoginView& form = *rootOf().getLoginController()->getLoginView();
  typeInto(*form.getEmailBox(), email);
  typeInto(*form.getPasswordBox(), password);
  ASSERT_TRUE(waitFor([] { return !KRMAndHttpClient::isLoading(); })) << "a request never ended";
  app().tap(*itemOf(form.getNextButton()));
}

/// A hint that comes up after a login takes the first tap that lands on it, as it would a person's.
void OnlineJourney::logOut() {
  const auto menuShown = [] {
    return rootOf().getSettingsPopup() && rootOf().getSettingsPopup()->isVisible();
  };
  // The menu's requests are answered first, so that no reply remakes the menu under the tap.
  const auto idle = [] { return !requestsInFlight(); };
  for (int tap = 0; tap < kTapsPastHints && !menuShown(); ++tap) {
    ASSERT_TRUE(waitFor([&] {
      journey_->closeHint();
      return app().shows(kTopBarSettings) && idle();
    })) << journey_->onScreen();
    app().tap(kTopBarSettings);
    app().advance(kSettleSeconds);
  }
  ASSERT_TRUE(menuShown()) << "the settings menu did not open; on screen: " << journey_->onScreen();
  app().tap(localizedImagePath(ImageId::LogoutButton));
  ASSERT_TRUE(reach<KRMSignUpScreenController>()) << journey_->onScreen();
}

}  // namespace dovrin::test
