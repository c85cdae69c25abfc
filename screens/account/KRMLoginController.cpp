/*
 * Walks a login through three requests in a row: authentication, profile, game service.
 * verifyLogin starts the chain, each reply arrives in OnLoadData, and step_ picks the handler,
 * which checks the reply and sends the next request. busy_ marks a request in flight, and guest_
 * tells a guest account from a member's login. A profile refresh shares the loader, step_ and
 * busy_, so a login asked for meanwhile is parked in waitingLogin_ and sent once the refresh
 * succeeds or fails. initialize has to run before anything is sent, since it makes the loader.
 */
#include "screens/account/KRMLoginController.h"

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "screens/account/AccountValues.h"
#include "screens/account/KRMLoginView.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"
#include "services/rest/MemberPicture.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kErrorTitle[] = "Error";
/// A rejected e-mail or password; on the splash it leads to the welcome screen.
constexpr char kLoginType[] = "LoginType";
constexpr char kInternetType[] = "InternetType";
/// Pictures of members are kept as "<id>.jpg".
constexpr char kPictureEnding[] = ".jpg";

engine::Settings& settings() { return engine::Settings::getInstance(); }

}  // namespace

KRMLoginController::KRMLoginController() = default;

KRMLoginController::~KRMLoginController() {
  if (loader_) loader_->Close();
}

void KRMLoginController::initialize() { loader_ = KRMURLLoader::Create(this); }

void KRMLoginController::constructView() {
  setView(KRMBaseView::createWithController<KRMLoginView>(this).get());
  if (!busy_) step_ = kAuthentication;  // a refresh answered after the form opens is still a refresh
}

KRMLoginView* KRMLoginController::getLoginView() const { return dynamic_cast<KRMLoginView*>(getView()); }

void KRMLoginController::verifyLogin(const std::string& email, const std::string& password,
                                     const std::string& fbId) {
  // The awaited step changes only as the request is sent: a reply in flight is read by its own step.
  if (email.empty() || password.empty()) {
    navigate(action::kLoginError, {{"message", localizedText(TextId::EmailOrPasswordEmpty)},
                                   {"title", localizedText(TextId::Error)}});
    return;
  }
  if (busy_) {  // the road's own request in flight; another screen's does not hold the member back
    // During a refresh the latest login asked for replaces an earlier parked one; during the other
    // steps the call is dropped.
    if (step_ == kProfileRefresh) waitingLogin_ = WaitingLogin{email, password, fbId};
    return;
  }
  guest_ = false;
  engine::Ref<engine::Dictionary> body =
      fbId.empty() ? engine::Dictionary::create({{"Email", email}, {"Password", password}})
                   : engine::Dictionary::create({{"FbId", fbId}});
  // Kept until the profile arrives: storeLogin then writes the name and a digest of this password
  // to the settings.
  setUserName(email);
  setPassword(password);
  send(kAuthentication, restRequest(endpoint::API_LOGIN_URL, {}, std::move(body)));
}

void KRMLoginController::createGuestUser(int gender) {
  engine::Ref<engine::Dictionary> body = engine::Dictionary::create({{"gender", std::to_string(gender)}});
  guest_ = true;
  if (busy_) return;
  send(kAuthentication, restRequest(endpoint::API_REGISTERGUEST_URL, {}, std::move(body)));
}

// Uses the same endpoint as the login's profile step, but under kProfileRefresh the reply just
// updates the model: no login is stored and no game service is asked for.
void KRMLoginController::getUpdatedProfileDetails() {
  const std::string& memberId = getModel()->getuserModel()->getMemberID();
  send(kProfileRefresh, restRequest(endpoint::API_LOGINWITHPROFILE_URL, {memberId}));
}

void KRMLoginController::send(int step, const RestRequest& request) {
  step_ = step;
  busy_ = true;
  loader_->Load(request);
}

// Callers clear busy_ first; otherwise verifyLogin would find a refresh in flight and park the
// same login again.
void KRMLoginController::sendWaitingLogin() {
  if (!waitingLogin_) return;
  const WaitingLogin login = std::move(*waitingLogin_);
  // Moving the value out leaves the optional engaged, so without this reset the next refresh would
  // send a login again, with whatever the move left in it.
  waitingLogin_.reset();
  verifyLogin(login.email, login.password, login.fbId);
}

void KRMLoginController::OnLoadData(ResponderDelegate* /*sender*/,
                                    const engine::Ref<engine::Dictionary>& reply) {
  // Cleared before the handlers run, because a handler that goes on calls send, which sets it
  // again for the next request.
  busy_ = false;
  if (!reply || reply->empty()) {
    if (step_ == kProfileRefresh) sendWaitingLogin();
    return;
  }
  switch (step_) {
    case kAuthentication:
      onAuthentication(*reply);
      break;
    case kProfile:
      onProfile(*reply);
      break;
    case kGameService:
      onGameService(*reply);
      break;
    case kProfileRefresh:
      // Applied before the parked login goes out: verifyLogin clears guest_, and a test made after
      // it would let a guest's refresh into the model.
      if (!guest_) getModel()->getuserModel()->SetData(*reply);
      sendWaitingLogin();
      break;
    default:
      break;
  }
}

/// Only a member id goes on to the profile: a refusal, or an error text in its place, is a failure.
void KRMLoginController::onAuthentication(const engine::Dictionary& reply) {
  if (guest_) return;
  const std::string memberId = reply.getString("MemberId");
  if (!account::isMemberId(memberId)) {
    setPassword("");
    reportError(kLoginType, localizedText(TextId::IncorrectEmailOrPassword));
    return;
  }
  send(kProfile, restRequest(endpoint::API_LOGINWITHPROFILE_URL, {memberId}));
}

void KRMLoginController::onProfile(const engine::Dictionary& reply) {
  if (!guest_) {
    const std::string memberId = reply.getString("Id");
    // The authentication reply names the member in MemberId, the profile in Id; both must pass the
    // same check before the login goes on.
    if (!account::isMemberId(memberId)) {
      setPassword("");
      reportError(kInternetType, localizedText(TextId::CouldNotLogIn));
      return;
    }
    getModel()->getuserModel()->SetData(reply);
    // Has to precede the game service's reply, whose handler reads the member id back from the
    // settings.
    storeLogin(memberId);
    send(kGameService, restRequest(endpoint::API_IP_PORT_NUMBER_URL));
  }
  fetchPicture(reply);
}

void KRMLoginController::storeLogin(const std::string& memberId) {
  settings().setStringForKey(setting::kUsername, getUserName());
  settings().setStringForKey(setting::kPassword, account::passwordDigest(getPassword()));
  // The same name as under kUsername, but logging out in KRMProfileController does not clear this
  // key, so the login form can offer the address again.
  settings().setStringForKey(setting::kLastEmail, getUserName());
  settings().setStringForKey(setting::kMemberId, memberId);
  settings().flush();
  setPassword("");
}

void KRMLoginController::onGameService(const engine::Dictionary& reply) {
  const account::GameService service = account::gameServiceOf(reply);
  navigate(action::kLoginSuccess, {{"memberID", settings().getStringForKey(setting::kMemberId)},
                                   {"serverIP", service.host},
                                   {"portNumber", service.port}});
}

void KRMLoginController::fetchPicture(const engine::Dictionary& profile) {
  fetchMemberPicture(memberPicture(profile, kPictureEnding),
                     [keep = engine::Ref<KRMLoginController>(this)](bool saved) {
                       if (saved)
                         engine::NotificationCenter::getInstance().post(notification::kProfileImageUpdate);
                     });
}

void KRMLoginController::reportError(std::string_view errorType, std::string_view message) {
  navigate(
      action::kLoginError,
      {{"errorType", std::string(errorType)}, {"message", std::string(message)}, {"title", kErrorTitle}});
}

void KRMLoginController::OnLoadStart() {
  // guest_ is set before the request is sent, so it already tells which of the two waiting
  // messages fits.
  if (guest_) {
    navigate(action::kGuestLoggingIn, {{"message", localizedText(TextId::CreatingGuestAccount)},
                                       {"title", localizedText(TextId::Loading)}});
    return;
  }
  navigate(action::kLoggingIn, {{"message", localizedText(TextId::LoadingPleaseWait)},
                                {"title", localizedText(TextId::Loading)}});
}

void KRMLoginController::OnLoadError(int /*code*/) {
  busy_ = false;
  // The profile asked for again after a login is no login: when it fails, the member stays signed in with
  // the profile as it was, and the screen shown is left alone.
  if (step_ == kProfileRefresh) return sendWaitingLogin();
  setPassword("");
  if (guest_) {
    navigate(action::kGuestLoginError,
             {{"message", localizedText(TextId::CouldNotLogIn)}, {"title", kErrorTitle}});
    return;
  }
  reportError(kInternetType, localizedText(TextId::CouldNotLogIn));
}

}  // namespace dovrin
