// A person's way through the online road of the whole app, against a real dovrin-service on the loopback
// interface that the test starts over a data folder of its own: the app is told the service's address, and
// every wait for the service is in real time, with the app's clock held while a web request is in flight.
// It also keeps what the process writes to standard error (the game's and the Java side's logs), and the
// service's own log, to look through.
//
//   OnlineJourney journey;
//   journey.start();
//   journey.registerByEmail("ali@example.com", "s3cret", "Ali");
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/widgets/EditBox.h"
#include "tests/journeys/Journey.h"
#include "tests/platform/service/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {

/// Sends what the process writes to standard error into a file while it lives, and gives it back.
class StandardErrorCapture {
 public:
  explicit StandardErrorCapture(std::string path);
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
  std::string text() const;

 private:
  std::string path_;
  int saved_ = -1;
};

/// The text of a file, or the empty text.
std::string fileText(const std::string& path);

class OnlineJourney {
 public:
  /// Real time within which the service answers a step.
  static constexpr double kServiceSeconds = 30;

  /// Starts the service; no app runs yet. Earlier apps' stored choices and sign-in are forgotten.
  OnlineJourney();
  ~OnlineJourney();

  /// A new app told the service's address, with more settings of the Java side; the one before ends first.
  Journey& open(std::map<std::string, std::string> settings = {}, std::string language = "en");
  /// Ends the app, as closing its window does, once its web requests are answered.
  void close();
  Journey& journey() { return *journey_; }
  App& app() { return journey_->app(); }
  service::test::ServiceProcess& service() { return *service_; }

  /// Runs frames until `done` holds, the clock held while a web request is in flight; false when `seconds`
  /// of real time pass first.
  bool waitFor(const std::function<bool()>& done, double seconds = kServiceSeconds);
  /// Waits until the screen of that controller class is current, closing any hint that comes up.
  template <class Controller>
  bool reach() {
    return waitFor([this] {
      journey_->closeHint();
      return journey_->on<Controller>();
    });
  }
  /// Types the text into the box by a tap and keys, in place of what it held.
  void typeInto(engine::EditBox& box, const std::string& text);
  /// The text of the message popup shown now, or the empty text.
  std::string message() const;

  // The steps of the road, by touches; each fails the test when it does not lead on.
  /// The splash's start button.
  void tapStart();
  /// From the sign-up screen: the e-mail form, the avatar step with the second avatar and the nickname,
  /// and the registration's OK, up to the online main menu.
  void registerByEmail(const std::string& email, const std::string& password, const std::string& nickname);
  /// From the sign-up screen: the login form with the e-mail and password, and its next button. The
  /// caller waits for where it leads.
  void logIn(const std::string& email, const std::string& password);
  /// From the online main menu: the settings menu's log-out button, up to the sign-up screen.
  void logOut();

  /// What this process wrote to standard error so far, and the service's log.
  std::string processLog() const { return capture_->text(); }
  std::string serviceLog() const { return fileText(serviceLogPath_); }

 private:
  TempFolder folder_;
  std::string serviceLogPath_;
  std::unique_ptr<StandardErrorCapture> capture_;
  std::unique_ptr<service::test::ServiceProcess> service_;
  std::unique_ptr<Journey> journey_;
};

}  // namespace dovrin::test
