// The interfaces through which a REST loader reports to its owner: the parsed reply, an error, or that the
// request went out. Owners are engine objects (controllers, the splash, the room roster); the loader does
// not keep them alive.
#pragma once

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

/// The loader slot of the REST bridge that a delegate's class answers in. Loaders of one class share their
/// slot: replies reach the loader registered last.
enum class LoaderSlot : int {
  UsersList = 0,
  GamesPoller = 1,
  Profile = 2,
  Login = 3,
  Register = 4,
  SignUpScreen = 5,
  GenderSelection = 6,
  MainMenu = 7,
  MainScreen = 8,
  GenderSelectionForFacebook = 9,
  Splash = 10,
  /// Its replies reach it under "data", whatever JSON they hold.
  Store = 11,
};

/// The codes that `OnLoadError` receives besides HTTP statuses.
namespace load_error {
/// No network, so nothing was sent; or the request got no answer.
inline constexpr int kNoNetwork = 0;
/// The service answered with no text at all.
inline constexpr int kEmptyReply = -1;
/// The answer looked like JSON but did not parse.
inline constexpr int kUnreadableReply = -2;
}  // namespace load_error

class ResponderDelegate {
 public:
  virtual ~ResponderDelegate() = default;
  /// The reply; `sender` is the delegate itself.
  virtual void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) = 0;
  /// An HTTP status, or one of the `load_error` codes.
  virtual void OnLoadError(int code) = 0;
  /// The request was handed to the Java side.
  virtual void OnLoadStart() = 0;
  /// The slot of the delegate's class.
  virtual LoaderSlot loaderSlot() const = 0;
};

/// The twin of `ResponderDelegate` for the friend list, which has a bridge of its own.
class ResponderDelegateForFriendList {
 public:
  virtual ~ResponderDelegateForFriendList() = default;
  virtual void OnLoadData(ResponderDelegateForFriendList* sender,
                          const engine::Ref<engine::Dictionary>& reply) = 0;
  virtual void OnLoadError(int code) = 0;
  virtual void OnLoadStart() = 0;
};

}  // namespace dovrin
