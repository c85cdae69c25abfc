// The roster of one table: everyone the table has seen, seated or watching. The computer player and the
// player of this device are there from the start; every member the table mentions is added and its public
// profile fetched from the REST service, one member at a time, on a tick once a second.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"
#include "services/bridges/DelegateRef.h"
#include "services/rest/KRMURLLoader.h"
#include "services/roster/KRMUserValueObject.h"
#include "services/roster/UsersListListener.h"

namespace dovrin {

class KRMUsersList : public engine::Object, public ResponderDelegate {
 public:
  /// The ident of the player of this device in an offline game.
  static constexpr char kLocalPlayer[] = "1";
  /// Seconds between two attempts to load a profile.
  static constexpr float kLoadInterval = 1.0f;
  /// Ticks after which a request that never got an answer is given up. The Java side answers every request
  /// well within this time, so only an answer lost on the way runs out.
  static constexpr int kAnswerTicks = 20;

  static engine::Ref<KRMUsersList> create(const DelegateRef<UsersListListener>& locator) {
    return engine::create<KRMUsersList>(locator);
  }
  bool init(const DelegateRef<UsersListListener>& locator) { return initWithLocator(locator); }
  /// Seeds the computer player and the local player, and starts the tick.
  bool initWithLocator(const DelegateRef<UsersListListener>& locator);
  ~KRMUsersList() override;

  /// The member's record, made (nameless, to be announced) and loaded when it is new. A text that is not a
  /// member id gives no record.
  engine::Ref<KRMUserValueObject> addUser(const std::string& ident);
  /// A player of the WiFi room: a record with the given name, announced at once, unless one exists.
  void addOfflineUser(const std::string& ident, const std::string& name, int gender);
  engine::Ref<KRMUserValueObject> userByIdent(std::string_view ident) const;
  /// Renames the player of this device.
  void setOfflineName(const std::string& name, int gender);
  /// Every record by ident, in the order they were added.
  const engine::Ref<engine::Dictionary>& getUsers() const { return users_; }

  /// Asks for the next nameless member's profile, unless a REST request is under way. Members are taken
  /// in turn after the one asked for last, so one that never answers keeps nobody waiting.
  void loadNextSpectator();
  void loadPostData(const std::string& url, const engine::Ref<engine::Dictionary>& body);
  /// Whether a profile request of this roster is under way.
  bool isBusy() const { return busy_; }

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& member) override;
  /// A failed request is tried again on the next tick, not at once: a member that the service cannot
  /// answer for would otherwise be asked for again and again as fast as the service replies.
  void OnLoadError(int code) override;
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::UsersList; }

  /// The member asked for last.
  virtual const std::string& getCurrentlyLoadingID() const { return currentlyLoadingId_; }
  virtual void setCurrentlyLoadingID(std::string ident) { currentlyLoadingId_ = std::move(ident); }

 private:
  void seed();
  void onTick();
  engine::Ref<KRMUserValueObject> store(const std::string& ident);
  /// The first record after the one asked for last, in turn, that needs a profile; null when none does.
  engine::Ref<KRMUserValueObject> nextToLoad() const;
  /// Whether the reply is about the member asked for: one that names another member came for an earlier
  /// request.
  bool isAboutCurrentMember(const engine::Dictionary& member) const;
  void announce(const KRMUserValueObject& user);

  engine::Ref<engine::Dictionary> users_;
  DelegateRef<UsersListListener> locator_;
  engine::Ref<KRMURLLoader> loader_;
  bool busy_ = false;
  /// Ticks since the request under way went out.
  int busyTicks_ = 0;
  std::string currentlyLoadingId_;
};

}  // namespace dovrin
