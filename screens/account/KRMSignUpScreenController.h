// The controller of the sign-up screen, the first screen of a player who is not signed in. It builds the
// screen's view, waits for the social network on the view's behalf, and gives the view its buttons back
// with an error popup when a social-network sign-in cannot go on.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "services/bridges/BridgeListeners.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMSignUpScreenView;

class KRMSignUpScreenController : public KRMBaseController,
                                  public FacebookListener,
                                  public ResponderDelegate {
 public:
  /// The title of the error popups this controller asks for.
  static constexpr const char* kErrorTitle = "Error";

  /// A fresh view of the whole design space.
  void constructView() override;
  /// The view while the screen is shown, else null.
  KRMSignUpScreenView* getSignUpView() const;

  /// Asks the social network for the player's id, with this controller receiving the answer.
  void fetchFbUserId();
  void onFbOpenSession() { fetchFbUserId(); }

  // The social network's answers.
  void onFbUserIdReceived(const std::string& id) override;
  void onFbUserNameReceived(const std::string& name) override;
  void onFbUserPersonalDataReceived(const std::string& text) override;
  void onFBFriendsListIDReceived(const std::string& id) override;
  void onFBFriendsListIDReceived1(const std::string& count) override;
  /// The social network gave up: the view's buttons come back.
  void onFbError() override;

  // The REST loader's reports.
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  /// Shows the no-connection error (code 0) or the social-login error, and gives the buttons back.
  void OnLoadError(int code) override;
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::SignUpScreen; }
};

}  // namespace dovrin
