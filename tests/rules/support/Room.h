// A WiFi room's rules engine with the host at seat 0 and three people who joined, sat down and declared
// themselves ready: every seat's move is the test's to make.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/cards/EUtilities.h"
#include "rules/wifi/ELocalGameServer.h"
#include "tests/rules/support/TablePlayer.h"

namespace dovrin::testing {

class Room {
 public:
  /// Seeds the deal; with `seatPeople` the three joined people take seats 1 to 3 and the first hand is dealt.
  explicit Room(long seed, bool seatPeople = true) {
    EUtilities::Seed(seed);
    server.Start(31, 5000);
    if (!seatPeople) return;
    for (int seat = 1; seat < 4; ++seat) {
      const std::string id = std::to_string(5000 + seat), place = std::to_string(seat);
      dealt = Send("61," + id + "*62," + id + "," + place + "*68," + place + "*");
    }
    Track(dealt);
  }

  std::string Send(const std::string& input) {
    std::string reply;
    server.SendMessageToExe(reply, input);
    Track(reply);
    return reply;
  }

  /// The seat asked for the next move, from the latest request seen.
  int awaited = -1;
  /// The hands as the latest 7 messages showed them.
  std::array<std::vector<std::string>, 4> hands;
  std::string dealt;
  ELocalGameServer server;

 private:
  void Track(const std::string& reply) {
    for (const Fields& message : ParseBatch(reply)) {
      const std::string& code = message[0];
      if (code == "21" || code == "22" || code == "23") awaited = std::stoi(message[1]);
      if (code == "7") {
        auto& hand = hands[std::stoi(message[1])];
        hand.clear();
        for (size_t slot = 2; slot < message.size(); ++slot) {
          if (message[slot] != "00") hand.push_back(message[slot]);
        }
      }
    }
  }
};

/// A WiFi client message: the code, the seat and the value, ended by "*".
inline std::string Move(int code, int seat, const std::string& value = "") {
  return std::to_string(code) + "," + std::to_string(seat) + (value.empty() ? "" : "," + value) + "*";
}

/// Whether the batch holds the message exactly.
inline bool Holds(const std::string& batch, const std::string& message) {
  for (const Fields& fields : ParseBatch(batch)) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
    if (text == message) return true;
  }
  return false;
}

/// The codes of a batch's messages, in order.
inline std::vector<std::string> Codes(const std::string& batch) {
  std::vector<std::string> codes;
  for (const Fields& fields : ParseBatch(batch)) codes.push_back(fields[0]);
  return codes;
}

}  // namespace dovrin::testing
