// The game service's lobby: who is connected as which member, the tables and which member is at which.
// It takes every message of every connection: the handshake that names the member, the lobby messages
// (marked "-10") that create, find and join tables and relay invitations and gestures between members,
// and the table messages, behind their game id, which it hands to that member's table. What a connection
// sends before its handshake, for a table it was not let into, or in a form the app never uses, is dropped.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/service/MemberStore.h"
#include "platform/service/game/GameTable.h"
#include "platform/service/game/MessageFields.h"
#include "platform/service/game/TableLedger.h"

namespace dovrin::service::game {

class GameLobby {
 public:
  /// One connection, as the lobby reaches it.
  class Peer {
   public:
    virtual ~Peer() = default;
    /// Sends one text as one frame.
    virtual void send(const std::string& text) = 0;
    /// Ends the connection; `onClosed` follows.
    virtual void close() = 0;
  };

  /// Calls back on the lobby's thread after the delay.
  using Schedule = std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)>;

  GameLobby(MemberStore& members, TableLedger& ledger, Schedule schedule)
      : members_(members), ledger_(ledger), schedule_(std::move(schedule)) {}

  /// The tables open now; safe to call from any thread.
  std::int64_t tableCount() const { return tableCount_; }

  /// One message of a connection, without its "*".
  void onMessage(Peer& peer, const std::string& text);
  /// The connection ended: its member leaves its table.
  void onClosed(Peer& peer);

  /// Whether the connection has named its member.
  bool knows(Peer& peer) const { return callers_.contains(&peer); }

 private:
  /// A connection that named its member.
  struct Caller {
    Participant member;
    /// The table the member is at or was let into; 0 for none.
    int gameId = 0;
  };
  struct Handler {
    int code;
    std::size_t fields;  // the least number, the code included, after the "-10"
    void (GameLobby::*handle)(Caller& caller, const Fields& fields);
  };

  void onHandshake(Peer& peer, const Fields& fields);
  void onLobbyMessage(Caller& caller, const Fields& fields);
  void onTableMessage(Caller& caller, const Fields& fields);

  void onCreate(Caller& caller, const Fields& fields);
  void onInstantPlay(Caller& caller, const Fields& fields);
  void onJoin(Caller& caller, const Fields& fields);
  void onRelay(Caller& caller, const Fields& fields);
  void onGesture(Caller& caller, const Fields& fields);

  GameTable& openTable(const Participant& owner, int targetScore, bool isPrivate);
  GameTable* tableOf(const Caller& caller);
  /// Takes the member from its table, which closes once nobody is left at it.
  void leaveTable(Caller& caller);
  void closeIfEmpty(int gameId);
  void sendTo(std::int64_t memberId, const std::string& text);
  void sendLobby(const Caller& caller, const std::string& text);

  MemberStore& members_;
  TableLedger& ledger_;
  Schedule schedule_;
  std::map<Peer*, Caller> callers_;
  std::map<std::int64_t, Peer*> peers_;
  std::map<int, std::unique_ptr<GameTable>> tables_;
  /// The number of open tables, for other threads to read.
  std::atomic<std::int64_t> tableCount_ = 0;
  int nextGameId_ = 1001;
};

}  // namespace dovrin::service::game
