// The controller behind the e-mail form and the owner of the online login: it sends the authentication,
// then asks for the member's private profile and then for the game service's address, and posts
// "loginSuccess" with that address. The root object keeps one per form mode (log in, e-mail sign-up,
// social-network sign-up), and also asks the login form's one to log a new member in, to refresh the
// profile and to create a guest account.
#pragma once

#include <optional>
#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMLoginView;

/// What a login form is for.
enum class TYPE_OF_LOGIN_OR_SIGNUP : int {
  Login = 0,
  EmailSignUp = 1,
  SocialSignUp = 2,
  NotSet = 3,
};

class KRMLoginController : public KRMBaseController, public ResponderDelegate {
 public:
  /// Which reply the road waits for.
  enum Step : int { kProfile = 1, kAuthentication = 2, kGameService = 3, kProfileRefresh = 5 };

  KRMLoginController();
  ~KRMLoginController() override;
  /// Makes the loader.
  void initialize() override;
  /// A fresh form over the whole design space; the road starts over.
  void constructView() override;
  KRMLoginView* getLoginView() const;

  void setControllerType(TYPE_OF_LOGIN_OR_SIGNUP type) { type_ = type; }
  TYPE_OF_LOGIN_OR_SIGNUP getControllerType() const { return type_; }

  /// Logs in with the e-mail and password, or, when `fbId` is not empty, with that social-network id.
  /// Empty fields are an error. While a request of the road is in flight nothing happens; a login asked for
  /// while the profile is being refreshed is sent once the refresh is answered.
  void verifyLogin(const std::string& email, const std::string& password, const std::string& fbId = "");
  /// Asks the service for a guest account of the gender (1 male, 0 female).
  void createGuestUser(int gender);
  /// Reloads the signed-in member's private profile into the member model.
  void getUpdatedProfileDetails();

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::Login; }

  virtual const std::string& getUserName() const { return userName_; }
  virtual void setUserName(const std::string& name) { userName_ = name; }
  /// The password typed for the login in flight; it is dropped once the service has answered.
  virtual const std::string& getPassword() const { return password_; }
  virtual void setPassword(const std::string& password) { password_ = password; }
  virtual const std::string& getfbID() const { return fbId_; }
  virtual void setfbID(const std::string& id) { fbId_ = id; }

  int getStep() const { return step_; }
  bool isBusy() const { return busy_; }
  bool isGuest() const { return guest_; }

 private:
  void onAuthentication(const engine::Dictionary& reply);
  void onProfile(const engine::Dictionary& reply);
  void onGameService(const engine::Dictionary& reply);
  /// Remembers the member on the device: the login name, a digest of the password, the member id.
  void storeLogin(const std::string& memberId);
  /// Downloads the member's picture unless it is already in the writable path.
  void fetchPicture(const engine::Dictionary& profile);
  /// "loginError" with the message.
  static void reportError(std::string_view errorType, std::string_view message);
  void send(int step, const RestRequest& request);
  /// Sends the login that waited for a profile refresh, if one did.
  void sendWaitingLogin();

  bool guest_ = false;
  int step_ = kAuthentication;
  bool busy_ = false;
  engine::Ref<KRMURLLoader> loader_;
  TYPE_OF_LOGIN_OR_SIGNUP type_ = TYPE_OF_LOGIN_OR_SIGNUP::NotSet;
  std::string userName_;
  std::string password_;
  /// A login asked for while a profile refresh was in flight: e-mail, password and social-network id.
  struct WaitingLogin {
    std::string email, password, fbId;
  };
  std::optional<WaitingLogin> waitingLogin_;
  std::string fbId_;
};

}  // namespace dovrin
