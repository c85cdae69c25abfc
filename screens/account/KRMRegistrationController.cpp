/*
 * Sends a member registration and reports its progress and outcome as navigation actions.
 * registerUser checks the fields, marks the controller busy and sends; OnLoadStart announces the
 * wait, and OnLoadError or the derived class's OnLoadData clears busy_ and handles the result.
 * While busy_ is set, a further call with valid fields is dropped.
 */
#include "screens/account/KRMRegistrationController.h"

#include <cstdlib>

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/AccountValues.h"
#include "screens/account/KRMGenderSelectionView.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kErrorTitle[] = "Error";
// Sent with each registration from here, also when the sign-up came from the social network.
constexpr char kNoSocialId[] = "-1";

}  // namespace

KRMRegistrationController::~KRMRegistrationController() {
  if (loader_) loader_->Close();
}

void KRMRegistrationController::initialize() { loader_ = KRMURLLoader::Create(this); }

void KRMRegistrationController::constructView() {
  setView(KRMBaseView::createWithController<KRMGenderSelectionView>(this).get());
}

KRMGenderSelectionView* KRMRegistrationController::getGenderSelectionView() const {
  return dynamic_cast<KRMGenderSelectionView*>(getView());
}

void KRMRegistrationController::registerUser(const std::string& email, const std::string& confirmation,
                                             const std::string& password, const std::string& nickname,
                                             const std::string& gender) {
  // Empty fields are reported before a mismatch, so two empty e-mails count as missing and not as
  // matching.
  if (email.empty() || password.empty() || nickname.empty() || gender.empty()) {
    reportError(localizedText(TextId::AllFieldsRequired));
  } else if (confirmation != email) {
    reportError(localizedText(TextId::EmailsDoNotMatch));
  } else if (!busy_) {  // a request of another screen in flight does not hold the member's own back
    busy_ = true;
    // The gender passes through a number, so "1" stays "1", while text that does not begin with a
    // number is sent as "0".
    engine::Ref<engine::Dictionary> body = engine::Dictionary::create({
        {"LanguageId", "1"},
        {"ScreenName", nickname},
        {"ReceiveEmails", "false"},
        {"Email", email},
        {"Gender", std::to_string(std::atoi(gender.c_str()))},
        {"Location", "India"},
        {"SourceAppId", "7"},
        {"Password", password},
        {"FacebookId", kNoSocialId},
    });
    send(restRequest(endpoint::API_REGISTER_URL, {}, std::move(body)));
  }
}

void KRMRegistrationController::send(const RestRequest& request) { loader_->Load(request); }

void KRMRegistrationController::reportError(std::string_view message) {
  navigate(action::kRegistrationError, {{"message", std::string(message)}, {"title", kErrorTitle}});
}

void KRMRegistrationController::OnLoadStart() {
  navigate(action::kRegistering, {{"message", localizedText(TextId::LoadingPleaseWait)},
                                  {"title", localizedText(TextId::Loading)}});
}

void KRMRegistrationController::OnLoadError(int /*code*/) {
  busy_ = false;
  reportError(localizedText(TextId::UnableToPost));
}

void KRMGenderSelectionViewController::OnLoadData(ResponderDelegate* /*sender*/,
                                                  const engine::Ref<engine::Dictionary>& reply) {
  // Cleared before the reply is looked at, so a refused member can correct the fields and register
  // again.
  busy_ = false;
  if (!reply || reply->empty()) return;
  const std::string memberId = account::registeredMemberId(*reply);
  // An empty id is the sign of a refusal, whose text is then taken from the reply.
  if (memberId.empty()) {
    reportError(account::refusalMessage(*reply));
    return;
  }
  navigate(action::kRegistrationSuccess, {{"memberID", memberId}});
}

}  // namespace dovrin
