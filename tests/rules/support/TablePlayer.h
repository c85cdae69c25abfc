// A table client for tests: it reads the server's batches, keeps its own account of the game and checks it
// against the rules (every card once, following suit, trick winners, scores, game end), and plays the seats
// it is given with seeded random choices. Hostile messages can be thrown in between moves.
#pragma once

#include <array>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace dovrin::testing {

using Fields = std::vector<std::string>;

/// Splits a batch on ";" and each message on ",", dropping empty messages.
std::vector<Fields> ParseBatch(const std::string& batch);

class TablePlayer {
 public:
  /// `send` hands one client message to the server and returns its reply; `wire` wraps a message as the
  /// front expects it (offline as it is, WiFi ended by "*").
  TablePlayer(std::function<std::string(const std::string&)> send, std::set<int> people, unsigned seed,
              bool wifi);

  /// Reads a batch, checking each message; returns false once the game is over.
  void Read(const std::string& batch);
  /// Answers the pending requests of the people until the game ends or `maxHands` hands have been played.
  void PlayUntilGameOver(int maxHands, double hostileRate = 0);

  bool gameOver() const { return gameOver_; }
  int handsPlayed() const { return hands_; }
  int claims() const { return claims_; }
  int cardsPlayed() const { return cardsTotal_; }
  std::array<int, 2> totals() const { return totals_; }
  int target() const { return target_; }

 private:
  struct Request {
    int code = 0, seat = -1;
    std::string value;
  };

  void OnMessage(const Fields& message);
  void OnCard(int seat, const std::string& code);
  void OnTrickWinner(int seat);
  void OnHandScored();
  void Answer(const Request& request);
  void SendHostile(const Request& request);
  std::string Send(const std::string& message);
  std::string ChooseCard(int seat, const std::string& suit);

  std::function<std::string(const std::string&)> send_;
  std::set<int> people_;
  std::mt19937 random_;
  bool wifi_;

  std::vector<Request> pending_;
  std::array<std::vector<std::string>, 4> hands_of_;  // the people's hands, from message 7
  std::set<std::string> played_;                      // cards of the hand in play
  std::array<std::array<bool, 4>, 4> shownOut_{};     // seat, suit
  std::vector<std::pair<int, std::string>> trick_;    // seat and card, in order of play
  int leader_ = -1, declarer_ = -1, bid_ = 0, trump_ = -1, minimumBid_ = 7;
  std::array<int, 2> tricks_{}, totals_{}, handStart_{};
  int target_ = 0, hands_ = 0, claims_ = 0, cardsTotal_ = 0, passes_ = 0;
  bool claimed_ = false, gameOver_ = false, handOver_ = false;
  std::vector<std::array<int, 4>> history_;
};

/// The suit number of a suit letter, -1 for any other text.
int SuitOf(const std::string& letter);

}  // namespace dovrin::testing
