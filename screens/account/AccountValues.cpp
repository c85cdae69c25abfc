/*
 * Reads the web service's sign-in replies and supplies fallbacks where a reply or a setting lacks
 * a value. A member id counts only if isMemberId accepts it, and registeredMemberId turns every
 * refusal into an empty text, so callers test for that and then ask refusalMessage for the reason.
 */
#include "screens/account/AccountValues.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Value.h"
#include "services/bridges/KRMAppSettingsBridge.h"

namespace dovrin::account {
namespace {

constexpr char kGameHostSetting[] = "dovrin.game.host";
constexpr char kDefaultGameHost[] = "127.0.0.1";
constexpr char kSocialPasswordSetting[] = "dovrin.social.registrationPassword";
constexpr char kDefaultSocialPassword[] = "wobk7uz";
constexpr char kSocialWordSetting[] = "dovrin.social.accountWord";
constexpr char kDefaultSocialWord[] = "plimsoul";

/// The value when it is a non-empty text, else the fallback.
std::string textOr(const engine::Dictionary& reply, std::string_view key, const std::string& fallback) {
  const engine::Ref<engine::String> value = reply.getAs<engine::String>(key);
  return value && !value->value().empty() ? value->value() : fallback;
}

}  // namespace

bool isMemberId(std::string_view text) {
  int id = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, id);
  // Parsing must reach the end of the text: "12a" stops early, "0" is not positive, and a number
  // too large for an int sets the error.
  return !text.empty() && text.front() != '-' && error == std::errc() && stop == end && id > 0;
}

std::string registeredMemberId(const engine::Dictionary& reply) {
  const std::string memberId = reply.getString("MemberId");
  // The id is returned as the service wrote it, not rebuilt from the parsed number.
  return reply.getInt("RegisterStatusId") == 0 && isMemberId(memberId) ? memberId : std::string();
}

std::string refusalMessage(const engine::Dictionary& reply) {
  const std::string message = reply.getString("Message");
  return message.empty() ? localizedText(TextId::UnableToPost) : message;
}

std::string passwordDigest(std::string_view password) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(password.data(), password.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  // Two digits per byte keep leading zeros: 10 becomes "0a", and the 32 bytes give 64 characters.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string defaultGameHost() { return KRMAppSettingsBridge::text(kGameHostSetting, kDefaultGameHost); }

std::string socialRegistrationPassword() {
  return KRMAppSettingsBridge::text(kSocialPasswordSetting, kDefaultSocialPassword);
}

std::string socialAccountWord() { return KRMAppSettingsBridge::text(kSocialWordSetting, kDefaultSocialWord); }

// Host and port fall back separately, so a reply with only a "ServerName" keeps it and gets the
// default port.
GameService gameServiceOf(const engine::Dictionary& reply) {
  return {textOr(reply, "ServerName", defaultGameHost()), textOr(reply, "Port", kDefaultGamePort)};
}

}  // namespace dovrin::account
