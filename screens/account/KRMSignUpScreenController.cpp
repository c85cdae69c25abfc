/*
 * Runs a social-network sign-in as a chain of requests over one loader: send records the step,
 * OnLoadData picks a handler by that step, and the handler sends the next request or ends the
 * chain through fail. An identity the service knows goes from authentication to profile to game
 * service; an unknown one first passes the name check, registration and association, then
 * authenticates again. Ids, names and personal data from the social network are stored under
 * mutex_ and acted on later from the scheduler. A non-empty kFbConnectMemId setting turns the run
 * into connecting an existing account. initialize must come before any request, because it makes
 * the loader.
 */
#include "screens/account/KRMSignUpScreenController.h"

#include <utility>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/widgets/Utf8.h"
#include "screens/account/AccountValues.h"
#include "screens/account/KRMSignUpScreenView.h"
#include "services/bridges/KRMFacebookBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"
#include "services/rest/JsonWriter.h"
#include "services/rest/MemberPicture.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

// Scheduler keys. The queued runs of postUserID and its delayed retry have different keys, so they
// stay separate timers.
constexpr char kPostUserIdKey[] = "postUserID";
constexpr char kPostUserNameKey[] = "postUserName";
constexpr char kRetryUserIdKey[] = "retryUserID";
/// How soon an id that found a request in flight is tried again.
constexpr float kRetrySeconds = 0.25f;
constexpr char kNameCheckKey[] = "startNameCheck";
constexpr char kMale[] = "male";
constexpr char kFriendsHeader[] = "Content-type: application/json; charset=utf-8";
constexpr char kFriendsTag[] = "FB CONNECT";
/// The fields of the personal data, in order.
enum PersonalField { kGender, kFirstName, kLastName, kEmail, kPersonalFields };

engine::Settings& settings() { return engine::Settings::getInstance(); }

/// Empties the stored id of a member who connects the account, when one is stored.
void endConnection() {
  // The stored id doubles as a flag: postUserID starts with an association, and onGameService
  // skips the login navigation, while it is not empty. Clearing it is therefore what ends the
  // connecting mode.
  if (!settings().getStringForKey(setting::kFbConnectMemId).empty())
    settings().setStringForKey(setting::kFbConnectMemId, "");
}

// Splits at every ";" and keeps empty parts, so positions stay meaningful: "male;;Khan" gives
// "male", "" and "Khan". The text after the last separator is always added, so an empty text gives
// one empty field rather than none.
std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
    fields.push_back(text.substr(start, end - start));
  fields.push_back(text.substr(start));
  return fields;
}

}  // namespace

KRMSignUpScreenController::KRMSignUpScreenController() = default;

// Scheduled steps capture a bare this and the loader was created with this object as its delegate,
// so both are stopped before the members go. The loader is null when initialize never ran.
KRMSignUpScreenController::~KRMSignUpScreenController() {
  engine::Director::getInstance().getScheduler().unscheduleAll(this);
  if (loader_) loader_->Close();
}

void KRMSignUpScreenController::initialize() {
  settings().setStringForKey(setting::kMyFriendsArray, "");
  loader_ = KRMURLLoader::Create(this);
  const std::lock_guard lock(mutex_);
  personalData_ = false;
}

void KRMSignUpScreenController::constructView() {
  setView(KRMBaseView::createWithController<KRMSignUpScreenView>(this).get());
}

KRMSignUpScreenView* KRMSignUpScreenController::getSignUpView() const {
  return dynamic_cast<KRMSignUpScreenView*>(getView());
}

void KRMSignUpScreenController::fetchFbUserId() { KRMFacebookBridge::getUserId(this); }

// The scheduler takes the number of repeats after the first run, hence times - 1: three runs are
// asked for as two repeats. times must be at least 1, since 0 would wrap around to the largest
// unsigned value. The interval of 0 means a run on each frame.
void KRMSignUpScreenController::onFrameLoop(const char* key, void (KRMSignUpScreenController::*step)(),
                                            unsigned times) {
  engine::Director::getInstance().getScheduler().schedule(
      this, key, [this, step](float) { (this->*step)(); }, 0, times - 1);
}

// Stores the id and asks for as many runs as texts are waiting, counted under the lock that guards
// the push. Scheduling happens after the lock is released. Runs beyond the number of texts do no
// harm, because postUserID returns on an empty queue.
void KRMSignUpScreenController::onFbUserIdReceived(const std::string& id) {
  std::size_t waiting = 0;
  {
    const std::lock_guard lock(mutex_);
    texts_.push_back(id);
    waiting = texts_.size();
  }
  onFrameLoop(kPostUserIdKey, &KRMSignUpScreenController::postUserID, static_cast<unsigned>(waiting));
}

void KRMSignUpScreenController::onFbUserNameReceived(const std::string& name) {
  std::size_t waiting = 0;
  {
    const std::lock_guard lock(mutex_);
    texts_.push_back(name);
    waiting = texts_.size();
  }
  onFrameLoop(kPostUserNameKey, &KRMSignUpScreenController::postUserName, static_cast<unsigned>(waiting));
}

void KRMSignUpScreenController::onFbUserPersonalDataReceived(const std::string& text) {
  std::vector<std::string> fields = splitFields(text);
  // Brings the list to exactly four fields so that the indexing below stays in range: "male;Sara"
  // leaves the last name and e-mail empty, and a fifth field is dropped.
  fields.resize(kPersonalFields);
  bool continueSignUp = false;
  {
    const std::lock_guard lock(mutex_);
    fbGender_ = fields[kGender];
    fbFirstName_ = fields[kFirstName];
    fbLastName_ = fields[kLastName];
    fbUserName_ = fields[kEmail];
    personalData_ = true;
    // Takes the waiting flag and clears it in the same locked step that marks the data as present,
    // so the name check is started either here or in onAuthentication, but not by both.
    continueSignUp = std::exchange(awaitingPersonalData_, false);
  }
  if (continueSignUp) onFrameLoop(kNameCheckKey, &KRMSignUpScreenController::startNameCheck);
}

// Ids gather here one call at a time; the closing callback below ignores its count and sends
// whatever has been gathered.
void KRMSignUpScreenController::onFBFriendsListIDReceived(const std::string& id) { friendIds_.push_back(id); }

void KRMSignUpScreenController::onFBFriendsListIDReceived1(const std::string& /*count*/) { uploadFriends(); }

void KRMSignUpScreenController::onFbError() {
  if (KRMSignUpScreenView* view = getSignUpView()) view->removeActivityIndicator();
}

/// An id that finds another request in flight is tried again a little later, so that the sign-in the
/// player waits for behind the indicator does go on.
void KRMSignUpScreenController::postUserID() {
  std::string id;
  {
    const std::lock_guard lock(mutex_);
    if (texts_.empty()) return;
    // The id is left in the queue while the loader is busy, so the retry finds it again at the
    // front and the order of ids is kept.
    if (loader_->GetIsLoading()) {
      engine::Director::getInstance().getScheduler().scheduleOnce(
          this, kRetryUserIdKey, [this](float) { postUserID(); }, kRetrySeconds);
      return;
    }
    id = texts_.front();
    texts_.pop_front();
    // Written directly because the lock is already held; setFbID would lock the same non-recursive
    // mutex a second time.
    fbId_ = id;
  }
  busy_ = true;
  // Each id starts a new attempt, which may register one member of its own.
  registered_ = false;
  const std::string connecting = settings().getStringForKey(setting::kFbConnectMemId);
  if (!connecting.empty()) {
    sendAssociation(connecting);
    return;
  }
  // Asked for before the login reply is known, so the name and e-mail may already be there if the
  // identity turns out to be new. The two answers can come in either order; onAuthentication and
  // onFbUserPersonalDataReceived settle which of them continues.
  KRMFacebookBridge::getUserPersonalData(this);
  sendAuthentication();
}

void KRMSignUpScreenController::postUserName() {
  std::string name;
  {
    const std::lock_guard lock(mutex_);
    if (texts_.empty()) return;
    name = texts_.back();
  }
  // The lock has ended by here, as it must: getFbID takes the same mutex.
  navigate(action::kSignupForFacebookNavigation, {{"fbUserName", name}, {"fbID", getFbID()}});
}

// Goes through the same loader and step as the sign-in. Without a network nothing is sent, so no
// error popup comes of it.
void KRMSignUpScreenController::setLatestDevice(int memberId) {
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) return;
  send(kLatestActivity, restRequest(endpoint::API_LATEST_ACTIVITY, {std::to_string(memberId)}));
}

// The step is recorded before loading starts, because OnLoadData and its handlers know a reply
// only by step_. A request sent over the loader in another way would have its reply read as that
// of the previous step.
void KRMSignUpScreenController::send(int step, const RestRequest& request) {
  step_ = step;
  busy_ = true;
  loader_->Load(request);
}

void KRMSignUpScreenController::sendAuthentication() {
  send(kAuthentication,
       restRequest(endpoint::API_LOGIN_URL, {}, engine::Dictionary::create({{"FbId", getFbID()}})));
}

void KRMSignUpScreenController::sendAssociation(const std::string& memberId) {
  send(kAssociation, restRequest(endpoint::API_FACEBOOK_MEMBER_ASSOCIATION_URL, {getFbID(), memberId}));
}

void KRMSignUpScreenController::sendNameCheck() {
  send(kNameCheck, restRequest(endpoint::kDisplayNameExists, {getDisplayName()}));
}

void KRMSignUpScreenController::OnLoadData(ResponderDelegate* /*sender*/,
                                           const engine::Ref<engine::Dictionary>& reply) {
  // Cleared before the switch, since a handler may send the next request and set it again;
  // clearing it afterwards would show the controller idle with a request under way.
  busy_ = false;
  if (!reply) engine::log("Pdata is null");
  const bool empty = !reply || reply->empty();
  switch (step_) {
    case kAuthentication:
      if (!empty) onAuthentication(*reply);
      break;
    case kNameCheck:
      if (!empty) onNameCheck(*reply);
      break;
    case kRegistration:
      if (!empty) onRegistration(*reply);
      break;
    case kAssociation:
      if (!empty) onAssociation(*reply);
      break;
    case kProfile:
      if (!empty) onProfile(*reply);
      break;
    case kGameService:
      if (!empty) onGameService(*reply);
      break;
    // This step needs nothing from the reply, so an empty one counts as well.
    case kFriendsUpload:
      endConnection();
      break;
    default:
      break;
  }
}

/// A member id logs in; an empty one or an error text in its place is a failure. No member id at all
/// means that no member has this identity yet, unless this sign-in registered one already.
void KRMSignUpScreenController::onAuthentication(const engine::Dictionary& reply) {
  if (reply.has("MemberId")) {
    const std::string memberId = reply.getString("MemberId");
    if (!account::isMemberId(memberId))
      return fail(action::kShowErrorMessage, localizedText(TextId::CouldNotLogIn));
    send(kProfile, restRequest(endpoint::API_LOGINWITHPROFILE_URL, {memberId}));
    return;
  }
  // Stops the chain from circling: after registration and association the identity should be
  // known, and without this test a second reply with no member id would start another name check
  // and registration.
  if (registered_) return fail(action::kShowErrorMessage, localizedText(TextId::CouldNotLogIn));
  bool ready = false;
  {
    // Reading one flag and setting the other under a single lock closes the gap between them. If
    // the data came in between two separate locks, it would see nobody waiting and the sign-in
    // would stall.
    const std::lock_guard lock(mutex_);
    ready = personalData_;
    awaitingPersonalData_ = !ready;
  }
  if (ready) startNameCheck();
}

// Reads both names under one lock so that they come from the same answer. The prefix is cut by
// character, not by byte, which keeps a non-Latin initial whole: "Sara" and "Khan" give "Sara_K",
// and an empty last name gives "Sara_".
std::string KRMSignUpScreenController::nameStem() const {
  const std::lock_guard lock(mutex_);
  return fbFirstName_ + "_" + std::string(engine::utf8::prefix(fbLastName_, 1));
}

void KRMSignUpScreenController::startNameCheck() {
  setDisplayName(nameStem());
  sendNameCheck();
}

// Numbers are added to the stem, not to the last nickname tried: with the counter at 1, "Sara_K"
// is followed by "Sara_K1" and then "Sara_K2", not "Sara_K12". The last number handed out is 9999;
// after that the result is empty and the stored nickname is left as it was.
std::optional<std::string> KRMSignUpScreenController::getUpdatedDisplayName() {
  if (nameCounter_ >= kNameNumbers) return std::nullopt;
  setDisplayName(nameStem() + std::to_string(nameCounter_++));
  return getDisplayName();
}

/// The service answers "true" for a nickname that is taken and "false" for a free one.
void KRMSignUpScreenController::onNameCheck(const engine::Dictionary& reply) {
  const std::string answer = reply.getString("MemberId");
  // Only the first letter is compared. An answer starting with neither letter, an empty one
  // included, ends the sign-in instead of being taken as a free name.
  if (answer.starts_with('t')) {
    if (!getUpdatedDisplayName())
      return fail(action::kShowErrorMessage, localizedText(TextId::SocialLoginError));
    sendNameCheck();
  } else if (answer.starts_with('f')) {
    // Set before the request goes out, so that the authentication which follows the association
    // sees it.
    registered_ = true;
    engine::Ref<engine::Dictionary> body = engine::Dictionary::create({
        {"LanguageId", "1"},
        {"ScreenName", getDisplayName()},
        {"ReceiveEmails", "false"},
        {"Email", getFbUserName()},
        {"Gender", getFbGender() == kMale ? "1" : "0"},
        {"Location", "India"},
        {"SourceAppId", "7"},
        {"Password", account::socialRegistrationPassword()},
        {"FacebookId", getFbID()},
    });
    send(kRegistration, restRequest(endpoint::API_REGISTER_URL, {}, std::move(body)));
  } else {
    fail(action::kShowErrorMessage, localizedText(TextId::CouldNotLogIn));
  }
}

// Registration alone does not log in: the new member is first associated with the identity, so
// that the authentication after it can find the member by that identity.
void KRMSignUpScreenController::onRegistration(const engine::Dictionary& reply) {
  const std::string memberId = account::registeredMemberId(reply);
  if (memberId.empty()) return fail(action::kRegistrationError, account::refusalMessage(reply));
  sendAssociation(memberId);
}

/// An association that the service refused is reported rather than logged in with.
void KRMSignUpScreenController::onAssociation(const engine::Dictionary& reply) {
  if (account::registeredMemberId(reply).empty()) {
    // The stored id is dropped on a refusal too; otherwise the next id handed over would again be
    // treated as connecting an account.
    endConnection();
    return fail(action::kRegistrationError, account::refusalMessage(reply));
  }
  sendAuthentication();
}

// Checks the member id before anything is stored, so a bad profile leaves the model and the
// settings untouched. The settings are written before the game-service request because
// onGameService reads the member id back from them.
void KRMSignUpScreenController::onProfile(const engine::Dictionary& reply) {
  const std::string memberId = reply.getString("Id");
  if (!account::isMemberId(memberId))
    return fail(action::kShowErrorMessage, localizedText(TextId::CouldNotLogIn));
  getModel()->getuserModel()->SetData(reply);
  const std::string word = account::socialAccountWord();
  const account::GameService service = account::gameServiceOf(reply);
  settings().setStringForKey(setting::kMemberId, memberId);
  settings().setStringForKey(setting::kUsername, word);
  settings().setStringForKey(setting::kPassword, account::passwordDigest(word));
  settings().setStringForKey(setting::kServerIp, service.host);
  settings().setStringForKey(setting::kPortNumber, service.port);
  settings().flush();
  setMemberID(memberId);
  send(kGameService, restRequest(endpoint::API_IP_PORT_NUMBER_URL));
  const std::string socialId = reply.getString("FbId");
  // The picture loads alongside the game-service request and does not hold up the login. The
  // captured reference keeps the controller alive until the callback is released, and the
  // notification is posted only when a file was saved.
  fetchSocialPicture(socialId, pictureFile(socialId + ".jpg"),
                     [keep = engine::Ref<KRMSignUpScreenController>(this)](bool saved) {
                       if (saved)
                         engine::NotificationCenter::getInstance().post(notification::kProfileImageUpdate);
                     });
}

/// A member who connects the account is signed in already: the road ends here for them.
void KRMSignUpScreenController::onGameService(const engine::Dictionary& reply) {
  const account::GameService service = account::gameServiceOf(reply);
  const std::string memberId = settings().getStringForKey(setting::kMemberId);
  // Must be tested before endConnection, which empties the very setting that tells the two cases
  // apart.
  if (!settings().getStringForKey(setting::kFbConnectMemId).empty()) {
    endConnection();
  } else {
    navigate(action::kLoginSuccess,
             {{"memberID", memberId}, {"serverIP", service.host}, {"portNumber", service.port}});
  }
  settings().setStringForKey(setting::kMyFriendsArray, "");
  settings().flush();
  // Emptied before the question goes out, so ids left from an earlier answer do not mix with the
  // new ones.
  friendIds_.clear();
  KRMFacebookBridge::getFriendsListID();
}

/// The friend ids go to the service as {"FriendsList": [...]}, written by the JSON writer.
void KRMSignUpScreenController::uploadFriends() {
  engine::Ref<engine::Array> ids = engine::Array::create();
  // Moves the ids out and leaves the member empty, so the next answer starts a list of its own.
  for (const std::string& id : std::exchange(friendIds_, {})) ids->add(id);
  engine::Ref<engine::Dictionary> list = engine::Dictionary::create();
  list->set("FriendsList", ids);
  const std::string text = GetJsonFromObject(*list);
  settings().setStringForKey(setting::kMyFriendsArray, text);
  settings().flush();
  step_ = kFriendsUpload;
  engine::Ref<engine::HttpRequest> request = engine::create<engine::HttpRequest>();
  request->setUrl(endpointUrl(endpoint::kFacebookFriends, {settings().getStringForKey(setting::kMemberId)}));
  request->setMethod(engine::HttpRequest::Method::Post);
  request->setHeaders({kFriendsHeader});
  request->setBody(text);
  request->setTag(kFriendsTag);
  // This request goes through the HTTP client directly, so its answer arrives here and not in
  // OnLoadData. The reference holds the controller until the client lets go of the callback.
  request->setCallback([keep = engine::Ref<KRMSignUpScreenController>(this)](const engine::HttpResponse&) {
    endConnection();
  });
  engine::HttpClient::getInstance().send(request);
  endConnection();
}

// The view can be gone by the time a reply fails, so the popup is asked for first and the
// indicator is removed only when there is a view.
void KRMSignUpScreenController::fail(std::string_view action, std::string_view message) {
  navigate(action, {{"message", std::string(message)}, {"title", kErrorTitle}});
  if (KRMSignUpScreenView* view = getSignUpView()) view->removeActivityIndicator();
}

// Serves every step alike, since the chain ends whichever request failed. The view also calls it
// directly for a tap made without a network.
void KRMSignUpScreenController::OnLoadError(int code) {
  busy_ = false;
  const TextId message = code == load_error::kNoNetwork ? TextId::CouldNotLogIn : TextId::SocialLoginError;
  fail(action::kShowErrorMessage, localizedText(message));
}

// Returns a copy made while the lock is held, so the caller's text cannot change under it. Neither
// this nor write may be called with mutex_ already held.
std::string KRMSignUpScreenController::read(const std::string& field) const {
  const std::lock_guard lock(mutex_);
  return field;
}

void KRMSignUpScreenController::write(std::string& field, const std::string& value) {
  const std::lock_guard lock(mutex_);
  field = value;
}

}  // namespace dovrin
