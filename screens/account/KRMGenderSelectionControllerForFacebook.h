// The avatar and nickname step that completes a sign-up begun with the social network: it registers the
// member, then associates the new account with the social-network id, and only then reports success.
#pragma once

#include <string>

#include "screens/account/KRMRegistrationController.h"

namespace dovrin {

class KRMGenderSelectionControllerForFacebook : public KRMRegistrationController {
 public:
  /// The registration's reply starts the association; the association's reply ends the step.
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::GenderSelectionForFacebook; }

  virtual const std::string& getfbID() const { return fbId_; }
  virtual void setfbID(const std::string& id) { fbId_ = id; }
  virtual const std::string& getmemberID() const { return memberId_; }
  virtual void setmemberID(const std::string& id) { memberId_ = id; }

  /// Whether the association's reply is awaited rather than the registration's.
  bool isAssociating() const { return associating_; }

 private:
  void onRegistered(const engine::Dictionary& reply);
  void onAssociated(const engine::Dictionary& reply);

  bool associating_ = false;
  std::string fbId_;
  std::string memberId_;
};

}  // namespace dovrin
