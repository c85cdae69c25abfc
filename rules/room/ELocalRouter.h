// The WiFi room on the hosting device. Every table message of the host and of the joined devices goes into
// `sendData`: the router gives each joining device a member id and a seat offer, keeps the seat map and the
// player records, runs the room's rules engine and sends each answer through its delegate, to one device or
// to all of them.
#pragma once

#include <map>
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
  /// The one entry for all table traffic of the room.
  void sendData(DelegateRef<ELocalRouterDelegate> delegate, const std::string& text);

  virtual void onRouterError() {}
  virtual void onRouterConnected(ELocalRouter* /*router*/) {}
  /// A broadcast: refreshes the poller and hands the text to the delegate.
  virtual void onRouterData(ELocalRouter* router, const std::string& text);
  virtual void onUnicastRouterData(ELocalRouter* router, const std::string& peer, const std::string& text);

  const std::map<int, int>& getSeatMap() const { return seats_; }

 private:
  void Join(const std::vector<std::string>& fields);
  void ClientQuits(const std::vector<std::string>& fields);
  void TableMessage(const std::vector<std::string>& fields, const std::string& text);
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
  std::string handsText_;
  DelegateRef<ELocalRouterDelegate> delegate_;
};

}  // namespace dovrin
