#include "table/gestures/GestureRelay.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/engine/widgets/Utf8.h"
#include "rules/protocol/Escaping.h"
#include "table/gestures/Gestures.h"

namespace dovrin {
namespace {

/// The seat of the basic computer player, which gets no relays.
constexpr int kBasicComputerPlayer = 404;
constexpr const char* kLobbyMark = "-10";
constexpr const char* kRecipientsEnd = " 0";

/// Characters of a name that the receiving side's unescaping would turn into markup (a backslash and
/// "%22" both become a double quote there), each replaced by its full-width twin, which reads the same.
constexpr std::pair<std::string_view, std::string_view> kUnsafe[] = {
    {"\\", "\xEF\xBC\xBC"},
    {"\"", "\xEF\xBC\x82"},
    {"%", "\xEF\xBC\x85"},
};

std::string safeText(std::string_view text) {
  std::string safe = engine::utf8::clean(text);
  for (const auto& [from, to] : kUnsafe) safe = findAndReplace(std::move(safe), from, to);
  return safe;
}

}  // namespace

std::string gestureRecipients(const std::array<int, 4>& seatIds, int& count) {
  std::string recipients;
  count = 0;
  for (const int id : seatIds) {
    if (id == kBasicComputerPlayer) continue;
    recipients += std::to_string(id) + ",";
    ++count;
  }
  return recipients + kRecipientsEnd;
}

std::string gesturePayload(const GestureSend& send) {
  const Gesture* gesture = findGesture(send.gestureId);
  const std::string name = gesture ? std::string("[") + gesture->name + "]" : std::string();
  const std::string text = safeText(send.senderName) + " " + name + " " + safeText(send.targetName);
  const std::unique_ptr<json_t, decltype(&json_decref)> object(json_object(), &json_decref);
  json_object_set_new(object.get(), "text", json_string(text.c_str()));
  json_object_set_new(object.get(), "motionId", json_string(std::to_string(send.gestureId).c_str()));
  json_object_set_new(object.get(), "target", json_string(std::to_string(send.targetSeat).c_str()));
  json_object_set_new(object.get(), "sender", json_string(std::to_string(send.senderSeat).c_str()));
  // Letters beyond ASCII stay as they are: an escaped one would carry a backslash.
  char* written = json_dumps(object.get(), JSON_COMPACT);
  if (!written) return {};
  std::string payload(written);
  std::free(written);
  return payload;
}

std::vector<std::string> gestureRelayFields(const GestureSend& send, const std::array<int, 4>& seatIds) {
  if (!findGesture(send.gestureId)) return {};
  const std::string payload = gesturePayload(send);
  if (payload.empty()) return {};
  int count = 0;
  std::string recipients = gestureRecipients(seatIds, count);
  return {kLobbyMark, std::to_string(kGestureRelayCode), std::to_string(count), std::move(recipients),
          encode(payload)};
}

}  // namespace dovrin
