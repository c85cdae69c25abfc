// What the e-mail road and the social-network road of signing in share: the rule for a member id in a
// reply, the digest that the stored settings keep in place of a password, the game service's address from
// a reply, and the settings of the build that the roads read.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin::account {

/// The game service's port when the web service names none.
inline constexpr char kDefaultGamePort[] = "9650";

/// Whether the text is a member id: a positive decimal number that fits an int, and nothing else. An
/// error text that the service sent in place of one is none.
bool isMemberId(std::string_view text);

/// The member id of a registration's or an association's reply, or the empty text when the service
/// refused: a status other than 0, or no member id.
std::string registeredMemberId(const engine::Dictionary& reply);
/// Why the service refused: its "Message", or the general failure text when it gave none.
std::string refusalMessage(const engine::Dictionary& reply);

/// The SHA-256 digest of the text in lower-case hex: what the stored settings keep in place of a password,
/// since the automatic login only needs to know that there was one.
std::string passwordDigest(std::string_view password);

/// The game service's host when the web service names none.
std::string defaultGameHost();
/// The password that a member made through the social network is registered with.
std::string socialRegistrationPassword();
/// The login name stored for a member signed in through the social network.
std::string socialAccountWord();

/// Where the game service is: the reply's "ServerName" and "Port" when they are texts, else the defaults.
struct GameService {
  std::string host;
  std::string port;
};
GameService gameServiceOf(const engine::Dictionary& reply);

}  // namespace dovrin::account
