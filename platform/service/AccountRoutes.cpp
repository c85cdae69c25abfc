/*
 * Answers the account requests over HTTP by turning each one into calls on the member store and,
 * for profiles, the closet store. A handler first checks the body, path or parameters and stops
 * with an HTTP error when they are malformed. What passes goes to the store, whose outcome becomes
 * either a JSON reply or a bare text such as a member id. Registration and Facebook association
 * share one reply shape and one set of status numbers. The handlers keep no state of their own
 * between requests.
 */
#include "platform/service/AccountRoutes.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/service/HttpReplies.h"
#include "platform/service/Json.h"
#include "platform/service/MemberReply.h"
#include "platform/service/RequestParts.h"

namespace dovrin::service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kLoopbackHost[] = "127.0.0.1";
/// The registration's "FacebookId" for a member without a social-network identity.
constexpr char kNoSocialId[] = "-1";
// Counted in characters by characterCount; the three limits below are compared with size(), which
// counts bytes.
constexpr std::size_t kLongestName = 40;
constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kLongestPassword = 256;
constexpr std::size_t kLongestSocialId = 64;

/// "RegisterStatusId" values: 0 registered, others say why not.
enum RegisterStatus { kRegistered = 0, kInvalid = 1, kEmailTaken = 2, kNameTaken = 3, kSocialIdTaken = 4 };

// Index 1 is the (\d+) group in the route patterns of profile and lastActivity, the two handlers
// that call this.
std::optional<std::int64_t> memberIdOf(const Request& request) { return pathNumber(request, 1); }

// Shared by registerMember and associateFacebook; their refusals pass 0 as the member id.
std::string registerReply(int status, std::int64_t memberId, std::string_view message) {
  return JsonReply().set("RegisterStatusId", status).set("MemberId", memberId).set("Message", message).dump();
}

/// Letters, not bytes: a UTF-8 text without its continuation bytes.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes look like 10xxxxxx, so the mask leaves 0x80. For the two bytes C3 A9 of an
  // accented e, C3 gives 0xC0 and counts, A9 gives 0x80 and does not: one character.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Asks only for some text on both sides of the first @: "a@b" passes, "@b" and "a@" fail. The npos
// test comes before the arithmetic on the position.
bool plausibleEmail(const std::string& email) {
  const std::size_t at = email.find('@');
  return email.size() <= kLongestEmail && at != std::string::npos && at > 0 && at + 1 < email.size();
}

/// Why a registration cannot go ahead as asked, or empty when it can.
std::string registrationProblem(const NewMember& member) {
  // The checks run in order and the first one that fails supplies the message, so a request with
  // several problems reports one at a time.
  if (member.screenName.empty() || characterCount(member.screenName) > kLongestName) {
    return fmt::format("The nickname must have 1 to {} characters", kLongestName);
  }
  if (member.password.empty() || member.password.size() > kLongestPassword) {
    return fmt::format("The password must have 1 to {} characters", kLongestPassword);
  }
  if (member.facebookId.size() > kLongestSocialId) return "The social-network id is too long";
  // A member with a social-network id may leave the e-mail empty or in any form; only the length
  // check after this one still applies. Without such an id the e-mail has to look like one.
  if (member.facebookId.empty() && !plausibleEmail(member.email))
    return "Please enter a valid e-mail address";
  if (member.email.size() > kLongestEmail) return "Please enter a valid e-mail address";
  return {};
}

/// The registration request's fields, or none when one of the needed ones is absent or not a text.
std::optional<NewMember> newMemberFrom(const JsonBody& body) {
  const auto email = body.text("Email");
  const auto name = body.text("ScreenName");
  const auto gender = body.text("Gender");
  const auto password = body.text("Password");
  if (!email || !name || !gender || !password) return std::nullopt;
  // Only the texts "0" and "1" are accepted, and "1" becomes true in the member; any other value
  // counts as a missing field.
  if (*gender != "0" && *gender != "1") return std::nullopt;
  NewMember member{*email, *name, *gender == "1", body.text("Location").value_or(""), *password, ""};
  // An absent FacebookId and the marker "-1" both end as an empty facebookId, which is how
  // registrationProblem knows that an e-mail is required.
  const std::string social = body.text("FacebookId").value_or(kNoSocialId);
  if (social != kNoSocialId) member.facebookId = social;
  return member;
}

}  // namespace

void AccountRoutes::install(httplib::Server& server) {
  using Route = void (AccountRoutes::*)(const Request&, Response&);
  // Wraps a handler in a lambda that holds this object's pointer, which is why the object has to
  // live as long as the server.
  auto bound = [this](Route route) {
    return [this, route](const Request& request, Response& response) { (this->*route)(request, response); };
  };
  server.Post("/v0.1/authentication/", bound(&AccountRoutes::authenticate));
  server.Post("/v0.1/members/", bound(&AccountRoutes::registerMember));
  server.Post("/v0.1/members/createnewguest", bound(&AccountRoutes::registerGuest));
  // The digits-only group cannot match sibling paths such as createnewguest, so these routes do
  // not depend on the order they are added in.
  server.Post(R"(/v0.1/members/(\d+))", bound(&AccountRoutes::profile));
  server.Post("/v0.1/ip/ipaddress", bound(&AccountRoutes::gameServiceAddress));
  server.Post("/v0.1/members/DisplayNameExists", bound(&AccountRoutes::displayNameExists));
  server.Put("/v0.1/members/facebookassociate", bound(&AccountRoutes::associateFacebook));
  server.Put(R"(/v0.1/members/(\d+)/UpdateLastActivity)", bound(&AccountRoutes::lastActivity));
}

/// A member id alone when the e-mail and password, or the social-network id, are a member's; otherwise an
/// object without one, which the app takes as "no such member".
void AccountRoutes::authenticate(const Request& request, Response& response) {
  const auto body = JsonBody::parse(request.body);
  if (!body) return replyError(response, kBadRequest, "the body is not a JSON object");
  std::optional<std::int64_t> id;
  // The presence of FbId alone chooses this way of signing in, even if an e-mail and password came
  // along. An empty FbId counts as no member, without a lookup.
  if (body->has("FbId")) {
    const auto social = body->text("FbId");
    if (!social) return replyError(response, kBadRequest, "FbId is not a text");
    id = social->empty() ? std::nullopt : members_.findByFacebookId(*social);
  } else {
    const auto email = body->text("Email");
    const auto password = body->text("Password");
    if (!email || !password)
      return replyError(response, kBadRequest, "Email and Password are needed as texts");
    id = members_.authenticate(*email, *password);
  }
  // An unknown member and a wrong password get the same message. The refusal is a JSON object
  // while success is bare digits, so the form of the reply tells them apart.
  if (!id) return replyJson(response, JsonReply().set("Message", "Incorrect email and/or password").dump());
  members_.recordActivity(*id);
  replyText(response, std::to_string(*id));
}

// Refuses in three stages: a malformed body or missing field is an HTTP error, a field outside its
// limits gets kInvalid with the reason, and a clash found by the store gets the status number for
// what is taken.
void AccountRoutes::registerMember(const Request& request, Response& response) {
  const auto body = JsonBody::parse(request.body);
  if (!body) return replyError(response, kBadRequest, "the body is not a JSON object");
  const auto member = newMemberFrom(*body);
  if (!member) return replyError(response, kBadRequest, "Email, ScreenName, Gender and Password are needed");
  if (const std::string problem = registrationProblem(*member); !problem.empty()) {
    return replyJson(response, registerReply(kInvalid, 0, problem));
  }
  const Registration registration = members_.registerMember(*member);
  switch (registration.outcome) {
    case RegisterOutcome::Registered:
      return replyJson(response, registerReply(kRegistered, registration.memberId, "Registered"));
    case RegisterOutcome::EmailTaken:
      return replyJson(response, registerReply(kEmailTaken, 0, "This e-mail address is already registered"));
    case RegisterOutcome::NameTaken:
      return replyJson(response, registerReply(kNameTaken, 0, "This nickname is already taken"));
    case RegisterOutcome::FacebookIdTaken:
      return replyJson(response,
                       registerReply(kSocialIdTaken, 0, "This social-network account has a member"));
  }
}

/// A member with no e-mail, password or social-network identity, named after its id; its id alone.
void AccountRoutes::registerGuest(const Request& request, Response& response) {
  const auto body = JsonBody::parse(request.body);
  // A body that does not parse yields no gender, so both failures end in the same reply. The key
  // is lower-case here, unlike the Gender of a full registration.
  const auto gender = body ? body->text("gender") : std::nullopt;
  if (!gender || (*gender != "0" && *gender != "1")) return replyError(response, kBadRequest, "a gender");
  replyText(response, std::to_string(members_.registerGuest(*gender == "1")));
}

/// "InfoLevel=Private" adds what only the member sees; any other asks for what everyone may see.
void AccountRoutes::profile(const Request& request, Response& response) {
  const auto id = memberIdOf(request);
  if (!id) return replyError(response, kBadRequest, "no member id");
  const auto member = members_.findById(*id);
  if (!member) return replyError(response, kNotFound, "no such member");
  const bool isPrivate = request.get_param_value("InfoLevel") == "Private";
  const Visibility visibility = isPrivate ? Visibility::Private : Visibility::Public;
  // What the member wears comes from the closet store in a second query, made only once the member
  // is known to exist.
  replyJson(response, memberReply(*member, visibility, closets_.wornItems(member->id)));
}

// Gives the loopback address, which leads a client back to its own machine; only the port is
// configurable, through the constructor.
void AccountRoutes::gameServiceAddress(const Request&, Response& response) {
  replyJson(response, JsonReply().set("ServerName", kLoopbackHost).set("Port", gamePort_).dump());
}

/// "true" or "false" alone.
void AccountRoutes::displayNameExists(const Request& request, Response& response) {
  // An absent parameter is an error, while one that is present but empty is answered with "true"
  // below.
  if (!request.has_param("DisplayName")) return replyError(response, kBadRequest, "no DisplayName");
  const std::string name = request.get_param_value("DisplayName");
  // Names that registration would refuse for their length are reported as taken: a nickname of 41
  // characters gives "true" without asking the store.
  const bool taken = name.empty() || characterCount(name) > kLongestName || members_.displayNameTaken(name);
  replyText(response, taken ? "true" : "false");
}

void AccountRoutes::associateFacebook(const Request& request, Response& response) {
  // Both values come as request parameters, not in a JSON body as for registration.
  const std::string social = request.get_param_value("facebookid");
  const auto id = positiveNumber(request.get_param_value("memberid"));
  // "-1" is refused as an identity because registration uses it to say that there is none.
  if (social.empty() || social.size() > kLongestSocialId || social == kNoSocialId || !id) {
    return replyError(response, kBadRequest, "facebookid and a memberid are needed");
  }
  // Reuses the registration statuses: 0 with the member's id on success, kInvalid for an unknown
  // member, kSocialIdTaken when the identity belongs to someone else.
  switch (members_.associateFacebook(*id, social)) {
    case AssociateOutcome::Associated:
      return replyJson(response, registerReply(kRegistered, *id, "Associated"));
    case AssociateOutcome::NoSuchMember:
      return replyJson(response, registerReply(kInvalid, 0, "No such member"));
    case AssociateOutcome::TakenByAnother:
      return replyJson(response,
                       registerReply(kSocialIdTaken, 0, "This social-network account has a member"));
  }
}

void AccountRoutes::lastActivity(const Request& request, Response& response) {
  const auto id = memberIdOf(request);
  if (!id) return replyError(response, kBadRequest, "no member id");
  // The store's false is taken to mean that no member has this id, and becomes a 404.
  if (!members_.recordActivity(*id)) return replyError(response, kNotFound, "no such member");
  replyJson(response, JsonReply().set("Message", "Updated").dump());
}

}  // namespace dovrin::service
