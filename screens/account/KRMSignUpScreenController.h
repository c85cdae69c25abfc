// The controller of the sign-up screen, the first screen of a player who is not signed in, and the owner of
// the social-network road: it takes the identity that the social network hands over, logs in with it when
// a member has it, or else finds a free nickname, registers a member, associates the account with the
// identity and logs in. It also connects a signed-in member's account to the social network, uploads the
// member's social-network friends and reports the device's latest activity. The social network may answer
// on a thread of its own, so what it hands over is kept under one lock.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/kit/KRMBaseController.h"
#include "services/bridges/BridgeListeners.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMSignUpScreenView;

class KRMSignUpScreenController : public KRMBaseController,
                                  public FacebookListener,
                                  public ResponderDelegate {
 public:
  /// Which reply the road waits for.
  enum Step : int {
    kProfile = 1,
    kAuthentication = 2,
    kGameService = 3,
    kNameCheck = 8,
    kRegistration = 9,
    kAssociation = 11,
    kFriendsUpload = 12,
    kLatestActivity = 13,
  };
  /// Numbered nicknames run from 1 up to below this.
  static constexpr int kNameNumbers = 10000;
  /// The title of the error popups this controller asks for.
  static constexpr const char* kErrorTitle = "Error";

  KRMSignUpScreenController();
  ~KRMSignUpScreenController() override;
  /// Makes the loader, and forgets the friend list of an earlier run.
  void initialize() override;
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
  /// Gender, first name, last name and e-mail, separated by ";".
  void onFbUserPersonalDataReceived(const std::string& text) override;
  void onFBFriendsListIDReceived(const std::string& id) override;
  /// After the last friend id: the list goes to the service.
  void onFBFriendsListIDReceived1(const std::string& count) override;
  /// The social network gave up: the view's buttons come back.
  void onFbError() override;

  /// On the frame loop, once per id handed over: logs in with the oldest one; while another request is in
  /// flight it tries again a little later.
  void postUserID();
  /// On the frame loop: leads to the e-mail form of a social-network sign-up with the newest name.
  void postUserName();
  /// Tells the service that the member was active on this device, when the network is up.
  void setLatestDevice(int memberId);
  /// The next numbered nickname, or none once the numbers have run out.
  std::optional<std::string> getUpdatedDisplayName();

  // The REST loader's reports.
  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  /// Shows the no-connection error (code 0) or the social-login error, and gives the buttons back.
  void OnLoadError(int code) override;
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::SignUpScreen; }

  virtual std::string getFbID() const { return read(fbId_); }
  virtual void setFbID(const std::string& id) { write(fbId_, id); }
  /// The social network's e-mail.
  virtual std::string getFbUserName() const { return read(fbUserName_); }
  virtual void setFbUserName(const std::string& name) { write(fbUserName_, name); }
  virtual std::string getFbGender() const { return read(fbGender_); }
  virtual void setFbGender(const std::string& gender) { write(fbGender_, gender); }
  virtual std::string getFbFirstName() const { return read(fbFirstName_); }
  virtual void setFbFirstName(const std::string& name) { write(fbFirstName_, name); }
  virtual std::string getFbLastName() const { return read(fbLastName_); }
  virtual void setFbLastName(const std::string& name) { write(fbLastName_, name); }
  virtual std::string getDisplayName() const { return read(displayName_); }
  virtual void setDisplayName(const std::string& name) { write(displayName_, name); }
  virtual std::string getMemberID() const { return read(memberId_); }
  virtual void setMemberID(const std::string& id) { write(memberId_, id); }

  int getStep() const { return step_; }
  bool isBusy() const { return busy_; }
  /// The number that the next numbered nickname carries.
  int getNameCounter() const { return nameCounter_; }
  void setNameCounter(int counter) { nameCounter_ = counter; }

 private:
  void onAuthentication(const engine::Dictionary& reply);
  void onNameCheck(const engine::Dictionary& reply);
  void onRegistration(const engine::Dictionary& reply);
  void onAssociation(const engine::Dictionary& reply);
  void onProfile(const engine::Dictionary& reply);
  void onGameService(const engine::Dictionary& reply);
  /// The first nickname to try: the first name, "_" and the last name's first character.
  void startNameCheck();
  void sendNameCheck();
  void sendAuthentication();
  void sendAssociation(const std::string& memberId);
  void send(int step, const RestRequest& request);
  /// Posts the error with the message and ends the sign-in on the view.
  void fail(std::string_view action, std::string_view message);
  void uploadFriends();
  /// Runs `step` once on the frame loop, `times` times over.
  void onFrameLoop(const char* key, void (KRMSignUpScreenController::*step)(), unsigned times = 1);
  std::string nameStem() const;
  /// A text that the social network's thread may write, read or written under the lock.
  std::string read(const std::string& field) const;
  void write(std::string& field, const std::string& value);

  mutable std::mutex mutex_;
  std::deque<std::string> texts_;
  engine::Ref<KRMURLLoader> loader_;
  int step_ = kAuthentication;
  bool busy_ = false;
  int nameCounter_ = 1;
  bool personalData_ = false;
  /// The account is unknown and the nickname waits for the personal data.
  bool awaitingPersonalData_ = false;
  /// A member was registered in this sign-in already: the road registers at most once.
  bool registered_ = false;
  std::vector<std::string> friendIds_;
  std::string fbId_;
  std::string fbUserName_;
  std::string fbGender_;
  std::string fbFirstName_;
  std::string fbLastName_;
  std::string displayName_;
  std::string memberId_;
};

}  // namespace dovrin
