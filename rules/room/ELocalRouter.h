// The WiFi room on the hosting device. Every table message of the host and of the joined devices goes into
// `sendData`: the router gives each joining device a member id and a seat offer, keeps the seat map and the
// player records, runs the room's rules engine and sends each answer through its delegate, to one device or
// to all of them. A joined device acts only as the member the host let in on its connection: its own moves,
// seat, readiness, chat and quit; the host alone seats and removes computer players, deals on and closes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "rules/room/ELocalRouterDelegate.h"
#include "rules/wifi/ELocalGameServer.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class ELocalRouter : public engine::Node {
 public:
  static constexpr int kHostId = 5000;
  static constexpr const char* kRoomId = "12345";
  /// The seat map's mark of a seat that the computer player took.
  static constexpr int kComputerSeat = 63;

  static engine::Ref<ELocalRouter> create() { return engine::create<ELocalRouter>(); }
  /// Starts the Java side's WiFi poller.
  bool init() override;
  ~ELocalRouter() override;

  void setScore(int targetScore) { targetScore_ = targetScore; }
  virtual int getBackgroundId() const { return backgroundId_; }
  virtual void setBackgroundId(int backgroundId) { backgroundId_ = backgroundId; }
  /// A player record: "201,", the member id, ",", the name, ",", the gender and ";".
  void addNewPlayer(const std::string& record) { records_.push_back(record); }
  /// Declines a join request (the peer label, "200", name, gender): "202,-1,-1" to that peer.
  void rejectNewPlayer(const std::string& request);
  /// The seat-state message 6 and the ready message 16, each followed by ";".
  std::string getCurrentPlayerState();
  /// The one entry for all table traffic of the room: the host's own texts, the host's answer to a join
  /// request (the peer's address, "200", name, gender), and a joined device's text behind its address.
  void sendData(DelegateRef<ELocalRouterDelegate> delegate, const std::string& text);
  /// Whether the device of that address was let in.
  bool isMember(const std::string& peer) const { return members_.contains(peer); }

  virtual void onRouterError() {}
  virtual void onRouterConnected(ELocalRouter* /*router*/) {}
  /// A broadcast: refreshes the poller and hands the text to the delegate.
  virtual void onRouterData(ELocalRouter* router, const std::string& text);
  virtual void onUnicastRouterData(ELocalRouter* router, const std::string& peer, const std::string& text);

  const std::map<int, int>& getSeatMap() const { return seats_; }

 private:
  struct Member {
    int id = 0;
    std::string name;
  };

  void Join(const std::vector<std::string>& fields);
  /// The seat a joiner is offered: the first free one, else one a computer player holds for a leaver.
  int OfferedSeat() const;
  void Hello();
  /// A joined device's message, its address cut off; dropped unless that member acts as itself.
  void PeerMessage(const std::string& peer, const std::string& text);
  bool ActsAsItself(const Member& member, const std::vector<std::string>& fields) const;
  /// The member of that connection quits, or its connection dropped.
  void Leave(const std::string& peer);
  /// `peer` is the sender's address, empty for the host.
  void TableMessage(const std::string& peer, const std::string& text);
  void SeatTaken(const std::string& peer, const std::string& reply);
  void SeatFreed(int seat);
  int SeatOf(int memberId) const;
  /// The hand messages as the hands stand now, each followed by ";".
  std::string CurrentHands();
  /// A welcome packet from the engine as it stands, the host seated.
  std::string FreshWelcome();
  std::string Engine(const std::string& input);
  void Broadcast(const std::string& text) { onRouterData(this, text); }
  void Unicast(const std::string& peer, const std::string& text) { onUnicastRouterData(this, peer, text); }
  /// ";81,<id>;20,<background>;": the receiver's spectator id and the room's background.
  std::string Greeting(int memberId) const;

  int joinCounter_ = 1;
  int backgroundId_ = 0;
  bool tableSent_ = false;
  int targetScore_ = 31;
  ELocalGameServer engine_;
  std::map<int, int> seats_{{0, kHostId}};  // seat to member id
  std::vector<std::string> records_;
  int lastId_ = kHostId;
  std::map<std::string, Member> members_;  // by the address of their connection
  std::set<std::string> gone_;             // addresses of connections that ended: each is used once
  std::set<int> standIns_;                 // seats a computer player holds for a player who left
  bool gameOn_ = false;                    // the first hand was dealt
  DelegateRef<ELocalRouterDelegate> delegate_;
};

}  // namespace dovrin
