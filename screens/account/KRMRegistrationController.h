// What the two controllers of the avatar and nickname step share: they check the fields, send the member
// registration and report to the root object, which logs the new member in. The e-mail sign-up's
// controller is done with the registration's reply; the social-network one goes on to associate the new
// account with the social-network id.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "screens/account/KRMLoginController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMGenderSelectionView;

class KRMRegistrationController : public KRMBaseController, public ResponderDelegate {
 public:
  ~KRMRegistrationController() override;
  /// Makes the loader.
  void initialize() override;
  /// A fresh avatar and nickname view over the whole design space.
  void constructView() override;
  KRMGenderSelectionView* getGenderSelectionView() const;

  void setControllerType(TYPE_OF_LOGIN_OR_SIGNUP type) { type_ = type; }
  TYPE_OF_LOGIN_OR_SIGNUP getControllerType() const { return type_; }

  /// Registers the member; a missing field or an e-mail that its confirmation does not match is an error,
  /// and while any request is in flight nothing happens.
  void registerUser(const std::string& email, const std::string& confirmation, const std::string& password,
                    const std::string& nickname, const std::string& gender);

  void OnLoadStart() override;
  void OnLoadError(int code) override;

  virtual const std::string& getEmail() const { return email_; }
  virtual void setEmail(const std::string& email) { email_ = email; }
  virtual const std::string& getPassword() const { return password_; }
  virtual void setPassword(const std::string& password) { password_ = password; }

  bool isBusy() const { return busy_; }

 protected:
  void send(const RestRequest& request);
  /// "registrationError" with the message.
  static void reportError(std::string_view message);

  bool busy_ = false;

 private:
  TYPE_OF_LOGIN_OR_SIGNUP type_ = TYPE_OF_LOGIN_OR_SIGNUP::NotSet;
  engine::Ref<KRMURLLoader> loader_;
  std::string email_;
  std::string password_;
};

/// The avatar and nickname step of an e-mail sign-up.
class KRMGenderSelectionViewController : public KRMRegistrationController {
 public:
  /// "registrationSuccess" with the new member id, or the service's refusal.
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::GenderSelection; }
};

}  // namespace dovrin
