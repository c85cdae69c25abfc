// What the table sends when the player aims a gesture at another player: the lobby relay message that
// carries the gesture, as JSON, to every human seat of the table.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace dovrin {

/// The relay's lobby code.
inline constexpr int kGestureRelayCode = 503;

struct GestureSend {
  /// The sending member's name and the target player's name.
  std::string senderName;
  std::string targetName;
  int gestureId = 0;
  int targetSeat = 0;
  int senderSeat = 0;
};

/// The recipients: the identity of every seat that is not the basic computer player, each followed by ",",
/// in seat order, then " 0"; `count` becomes their number.
std::string gestureRecipients(const std::array<int, 4>& seatIds, int& count);

/// The gesture as compact JSON with the string members "text", "motionId", "target" and "sender", in that
/// order. Names cannot change its shape: they are written as JSON strings, and the few characters that
/// the receiving side would read as markup are replaced first.
std::string gesturePayload(const GestureSend& send);

/// The fields of the relay message, ready for the lobby's `sendMessage`; empty for an unknown gesture.
std::vector<std::string> gestureRelayFields(const GestureSend& send, const std::array<int, 4>& seatIds);

}  // namespace dovrin
