// What the two server fronts, offline and WiFi, share: the four seat occupants, the input slots that the
// stage machine reads, the outgoing batch, and the checking of moves at the door. A move counts only in its
// own stage and from the seat whose move is awaited; the checks run in the order field count, stage and seat,
// value.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cards/ECard.h"
#include "rules/game/EDovrin.h"

namespace dovrin {

class ESingleGameManager;

/// A seat occupant or, on WiFi, a spectator.
class EClient {
 public:
  enum Type : int32_t { kEmpty = -1, kHuman = 1, kMachine = 2 };

  EClient() = default;
  /// A person with a member id, not ready.
  explicit EClient(int memberId) : type(kHuman), memberId(memberId) {}

  bool isHuman() const { return type == kHuman; }
  bool isMachine() const { return type == kMachine; }
  bool isEmpty() const { return type == kEmpty; }

  int32_t type = kEmpty;
  bool ready = false;
  int32_t memberId = 0;
};

constexpr std::string_view kArgumentError = "Error in Argument Count";
/// The member id that the seat-state message shows for a computer player.
constexpr int kMachineMemberId = 404;

class EServerFront {
 public:
  /// How a move fared at the door.
  enum class Verdict { Accepted, Ignored, BadArguments };

  /// The long names that a trump choice may use besides the letters, clubs to spades.
  using SuitNames = std::array<std::string_view, kSuitCount>;

  explicit EServerFront(const SuitNames& longSuitNames) : longSuitNames_(longSuitNames) {}
  void setGameManager(ESingleGameManager* manager) { manager_ = manager; }

  void SendMsg(std::string_view message);
  /// Hands out the outgoing batch and empties it.
  std::string TakeBatch();
  /// The same into a text of the caller's, whose storage is reused.
  void TakeBatch(std::string& into);

  int getBetInput() const { return betInput_; }
  void setBetInput(int bid) { betInput_ = bid; }
  const ECard& getCardInput() const { return cardInput_; }
  void setCardInput(const ECard& card) { cardInput_ = card; }
  int getBetSuit() const { return suitInput_; }
  void setBetSuit(std::string_view text);

  EClient& getFlashPlayer(int seat) { return seats_.at(seat); }
  const EClient& getFlashPlayer(int seat) const { return seats_.at(seat); }
  bool isHuman(int seat) const { return seats_.at(seat).isHuman(); }
  /// "6," and per seat "0" empty, the member id of a person, 404 for a computer player.
  void generatePlayersStateMessage(std::string& text) const;
  /// "16" and ",1" or ",0" per seat.
  void generatePlayersReadyStateMessage(std::string& text) const;

 protected:
  /// Checks a move (40 to 46, already split into fields) and stores its input; a 46 also answers with 47.
  Verdict AcceptMove(const std::vector<std::string>& fields);

  ESingleGameManager& manager() const {
    assert(manager_);
    return *manager_;
  }

 private:
  bool IsAwaited(int code, int seat) const;

  std::array<EClient, kSeatCount> seats_;
  std::string batch_;
  int32_t betInput_ = 0;
  ECard cardInput_;
  int32_t suitInput_ = kNoSuit;
  SuitNames longSuitNames_;
  ESingleGameManager* manager_ = nullptr;
};

}  // namespace dovrin
