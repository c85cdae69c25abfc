/*
 * Drives the app for the account tests by taps, keys and frames, and reads back what the screen
 * shows. SetUp clears the stored login first, and open must then run before any other helper,
 * since app_ is empty until it does.
 */
#include "tests/screens/account/AccountFixture.h"

#include <chrono>
#include <string_view>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMSignUpScreenController.h"

namespace dovrin::test {

void AccountFixture::SetUp() {
  for (std::string_view key : {setting::kMemberId, setting::kUsername, setting::kPassword,
                               setting::kLastEmail, setting::kFbConnectMemId, setting::kLanguage})
    App::storedSettings().removeKey(key);
  App::storedSettings().flush();
}

void AccountFixture::open(const App::Options& options) {
  // The old app is destroyed first; assigning directly would build the new one while the old still
  // lives.
  app_.reset();
  app_ = std::make_unique<App>(options);
  KRMDovrinUILayer& root = rootOf();
  root.historyAndGotoView(root.getSignUpController());
  app_->step();
  // Drops the steps made while opening, so tests see only their own.
  log_.clear();
}

void AccountFixture::typeInto(engine::EditBox& box, const std::string& text) {
  // Typing adds to the text present, so the box is emptied first.
  box.setText("");
  app_->tap(box);
  ASSERT_TRUE(box.isEditing()) << "the box took no keyboard";
  app_->type(text);
  app_->pressEnter();
}

std::string AccountFixture::message() const {
  const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  return popup && popup->isVisible() ? popup->getTitleLabel()->getString() : std::string();
}

void AccountFixture::closeMessage() {
  app_->tap(localizedImagePath(ImageId::CloseButton));
  app_->step();
}

bool AccountFixture::waitFor(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app_->host().frame(0, /*draw=*/false);
  }
  return true;
}

}  // namespace dovrin::test
