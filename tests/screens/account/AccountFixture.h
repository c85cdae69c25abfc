// What the tests of the account screens share: the app on the sign-up screen, typing into a box by a tap
// and keys, the message popup's text, and the requests the account steps post.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/widgets/EditBox.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {

class AccountFixture : public ::testing::Test {
 protected:
  /// Forgets what earlier tests stored of a login.
  void SetUp() override;

  /// A new app, on the sign-up screen.
  void open(const App::Options& options = {});
  /// Taps the box, which takes the keyboard, and types the text in place of what it held.
  void typeInto(engine::EditBox& box, const std::string& text);
  /// The text of the message popup shown now, or the empty text.
  std::string message() const;
  /// Closes the message popup shown now by its button.
  void closeMessage();
  /// Runs frames that take no time on the clock, so that the service's answers come in and no timer
  /// moves, until `done` holds; false when `seconds` of real time pass first.
  bool waitFor(const std::function<bool()>& done, double seconds = 20);

  std::unique_ptr<App> app_;
  NavigationLog log_;
};

}  // namespace dovrin::test
