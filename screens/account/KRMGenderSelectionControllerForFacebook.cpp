/*
 * Chains two web requests through one reply handler, with associating_ telling whose reply has
 * come: a registered member id is stored and sent on for association, and only an accepted
 * association navigates onward.
 */
#include "screens/account/KRMGenderSelectionControllerForFacebook.h"

#include "foundation/navigation/Navigation.h"
#include "screens/account/AccountValues.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {

void KRMGenderSelectionControllerForFacebook::OnLoadData(ResponderDelegate* /*sender*/,
                                                         const engine::Ref<engine::Dictionary>& reply) {
  // An empty reply changes nothing: busy_ and associating_ stay as they were.
  if (!reply || reply->empty()) return;
  busy_ = false;
  if (associating_)
    onAssociated(*reply);
  else
    onRegistered(*reply);
}

void KRMGenderSelectionControllerForFacebook::onRegistered(const engine::Dictionary& reply) {
  const std::string memberId = account::registeredMemberId(reply);
  if (memberId.empty()) {
    reportError(account::refusalMessage(reply));
    return;
  }
  setmemberID(memberId);
  // Set before sending, so the next reply is taken for the association's.
  associating_ = true;
  send(restRequest(endpoint::API_FACEBOOK_MEMBER_ASSOCIATION_URL, {getfbID(), memberId}));
}

/// An association that the service refused is reported: the account exists, but not for this identity.
void KRMGenderSelectionControllerForFacebook::onAssociated(const engine::Dictionary& reply) {
  // Cleared on success and refusal alike, so a later reply is read as a registration's again.
  associating_ = false;
  if (account::registeredMemberId(reply).empty()) {
    reportError(account::refusalMessage(reply));
    return;
  }
  navigate(action::kRegistrationSuccessAfterFacebookAssociation,
           {{"fbID", getfbID()}, {"memberID", getmemberID()}});
}

}  // namespace dovrin
