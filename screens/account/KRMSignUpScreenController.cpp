#include "screens/account/KRMSignUpScreenController.h"

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMSignUpScreenView.h"
#include "services/bridges/KRMFacebookBridge.h"

namespace dovrin {

void KRMSignUpScreenController::constructView() {
  setView(KRMBaseView::createWithController<KRMSignUpScreenView>(this).get());
}

KRMSignUpScreenView* KRMSignUpScreenController::getSignUpView() const {
  return dynamic_cast<KRMSignUpScreenView*>(getView());
}

void KRMSignUpScreenController::fetchFbUserId() { KRMFacebookBridge::getUserId(this); }

void KRMSignUpScreenController::onFbUserIdReceived(const std::string& /*id*/) {}

void KRMSignUpScreenController::onFbUserNameReceived(const std::string& /*name*/) {}

void KRMSignUpScreenController::onFbUserPersonalDataReceived(const std::string& /*text*/) {}

void KRMSignUpScreenController::onFBFriendsListIDReceived(const std::string& /*id*/) {}

void KRMSignUpScreenController::onFBFriendsListIDReceived1(const std::string& /*count*/) {}

void KRMSignUpScreenController::onFbError() {
  if (KRMSignUpScreenView* view = getSignUpView()) view->removeActivityIndicator();
}

void KRMSignUpScreenController::OnLoadData(ResponderDelegate* /*sender*/,
                                           const engine::Ref<engine::Dictionary>& /*reply*/) {}

void KRMSignUpScreenController::OnLoadError(int code) {
  const TextId message = code == load_error::kNoNetwork ? TextId::CouldNotLogIn : TextId::SocialLoginError;
  navigate(action::kShowErrorMessage, {{"message", localizedText(message)}, {"title", kErrorTitle}});
  if (KRMSignUpScreenView* view = getSignUpView()) view->removeActivityIndicator();
}

}  // namespace dovrin
