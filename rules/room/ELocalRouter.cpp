#include "rules/room/ELocalRouter.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "foundation/navigation/Navigation.h"
#include "rules/cards/EUtilities.h"
#include "services/bridges/KRMWifiPlayBridge.h"

namespace dovrin {

namespace {

constexpr int kLastSeat = 3;
/// A joined device's text: its address, behind "/", then ",".
constexpr char kPeerMark = '/';
/// Every client message ends with this.
constexpr char kMessageEnd = '*';

/// Which field names the sender of a joined device's message, so that it acts only as itself.
enum class Self { Anyone, OwnSeat, OwnId, OwnIdIfGiven };
struct PeerRule {
  std::string_view code;
  Self self;
  size_t field;
};
/// What a joined device may send; anything else is the host's alone or no message at all.
constexpr PeerRule kPeerRules[] = {
    {"101", Self::Anyone, 0},  {"69", Self::Anyone, 0},       {"62", Self::OwnId, 1},
    {"64", Self::OwnSeat, 1},  {"68", Self::OwnSeat, 1},      {"43", Self::OwnSeat, 1},
    {"42", Self::OwnSeat, 1},  {"41", Self::OwnSeat, 1},      {"45", Self::OwnSeat, 1},
    {"46", Self::OwnSeat, 1},  {"44", Self::OwnSeat, 1},      {"72", Self::OwnSeat, 1},
    {"106", Self::OwnSeat, 1}, {"601", Self::OwnId, 1},       {"603", Self::OwnId, 1},
    {"604", Self::OwnId, 1},   {"71", Self::OwnIdIfGiven, 2},
};
/// A chat message: the code, the sender's name and the text.
constexpr size_t kChatFields = 3;

/// Splits on "," keeping empty fields; a trailing "," adds none.
std::vector<std::string> Fields(std::string_view text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    fields.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

std::string Field(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
  return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

/// The lobby's message marker, with the lobby code at the fifth character.
bool IsLobbyMessage(std::string_view text, std::string_view code) {
  constexpr size_t kCodeAt = 4;
  return StartsWith(text, "-10") && text.size() >= kCodeAt && text.substr(kCodeAt, code.size()) == code;
}

/// The text between a message code that first occurs after ";" and the next ";", that ";" included.
std::string MessageAfter(const std::string& batch, std::string_view marker) {
  const size_t at = batch.find(marker);
  if (at == std::string::npos) return "";
  const size_t end = batch.find(';', at + 1);
  return batch.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
}

/// A reply of the engine, its messages recognised by their codes.
class Batch {
 public:
  explicit Batch(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = std::min(text.find(';', start), text.size());
      if (end > start) messages_.push_back(Fields(text.substr(start, end - start)));
      start = end + 1;
    }
  }
  std::string FirstCode() const { return messages_.empty() ? "" : messages_.front().front(); }
  const std::vector<std::vector<std::string>>& Messages() const { return messages_; }
  bool Has(std::string_view code) const { return Find(code) != nullptr; }
  /// A field of the first message with that code, "" when there is none.
  std::string Get(std::string_view code, size_t index) const {
    const std::vector<std::string>* message = Find(code);
    return message ? Field(*message, index) : "";
  }

 private:
  const std::vector<std::string>* Find(std::string_view code) const {
    for (const auto& message : messages_) {
      if (message.front() == code) return &message;
    }
    return nullptr;
  }
  std::vector<std::vector<std::string>> messages_;
};

}  // namespace

bool ELocalRouter::init() {
  if (!Node::init()) return false;
  KRMWifiPlayBridge::startPoller();
  return true;
}

ELocalRouter::~ELocalRouter() { KRMWifiPlayBridge::endPoller(); }

void ELocalRouter::onRouterData(ELocalRouter* router, const std::string& text) {
  KRMWifiPlayBridge::updatePoller();
  delegate_.notify([router, &text](ELocalRouterDelegate& delegate) { delegate.onRouterData(router, text); });
}

void ELocalRouter::onUnicastRouterData(ELocalRouter* router, const std::string& peer,
                                       const std::string& text) {
  delegate_.notify([router, &peer, &text](ELocalRouterDelegate& delegate) {
    delegate.onUnicastRouterData(router, peer, text);
  });
}

void ELocalRouter::rejectNewPlayer(const std::string& request) {
  if (request.size() < 2) return;
  Unicast(Fields(request).front(), "202,-1,-1");
}

std::string ELocalRouter::FreshWelcome() { return engine_.Start(targetScore_, kHostId); }

std::string ELocalRouter::Engine(const std::string& input) {
  std::string reply;
  engine_.SendMessageToExe(reply, input);
  if (engine_.getHandler().getState() == ELocalClientHandler::kPlaying) gameOn_ = true;
  return reply;
}

std::string ELocalRouter::CurrentHands() {
  std::string hands;
  const Batch welcome(FreshWelcome());
  for (const auto& message : welcome.Messages()) {
    if (message.front() == "7") hands += JoinFields(message) + ";";
  }
  return hands;
}

int ELocalRouter::SeatOf(int memberId) const {
  for (const auto& [seat, id] : seats_) {
    if (id == memberId) return seat;
  }
  return kNoSeat;
}

std::string ELocalRouter::getCurrentPlayerState() {
  const std::string welcome = FreshWelcome();
  return MessageAfter(welcome, ";6,") + MessageAfter(welcome, ";16");
}

std::string ELocalRouter::Greeting(int memberId) const {
  return ";81," + std::to_string(memberId) + ";20," + std::to_string(backgroundId_) + ";";
}

void ELocalRouter::sendData(DelegateRef<ELocalRouterDelegate> delegate, const std::string& text) {
  delegate_ = std::move(delegate);
  // A field cannot hold ";": a text that does would smuggle a server message into a broadcast.
  if (text.empty() || text.find(';') != std::string::npos) return;
  const std::vector<std::string> fields = Fields(text);
  const std::string f0 = Field(fields, 0), f1 = Field(fields, 1), f2 = Field(fields, 2);
  if (text.front() == kPeerMark) {
    // Only the host hands on a join request: the lobby never passes a device's own one to the room.
    if (f1 == "200") return Join(fields);
    return PeerMessage(f0, text.substr(std::min(text.size(), f0.size() + 1)));
  }
  if (f0 == "71") {
    if (f2 == "5000*") Broadcast("71,12345,5000;");
    return;
  }
  if (f0 == "64" && f1 == "-1*") return;
  if (StartsWith(text, "102") || IsLobbyMessage(text, "553")) return;
  if (IsLobbyMessage(text, "550")) return Broadcast("-10,550,CreateGameGranted,12345;");
  if (StartsWith(text, "101")) return Hello();
  TableMessage("", text);
}

/// A table client's first message brings the table, the first time only.
void ELocalRouter::Hello() {
  if (!tableSent_) Broadcast(FreshWelcome() + ";20," + std::to_string(backgroundId_) + ";");
  tableSent_ = true;
}

int ELocalRouter::OfferedSeat() const {
  for (int candidate = 1; candidate <= kLastSeat; ++candidate) {
    if (!seats_.contains(candidate)) return candidate;
  }
  return standIns_.empty() ? kNoSeat : *standIns_.begin();
}

/// An accepted join request: the peer label, "200", the joiner's name and gender. A device joins once.
void ELocalRouter::Join(const std::vector<std::string>& fields) {
  const std::string& peer = fields[0];
  // A name that held "*" would make every device drop the players' records as a client's message.
  const bool endsAMessage = std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
    return field.find(kMessageEnd) != std::string::npos;
  });
  if (members_.contains(peer) || gone_.contains(peer) || endsAMessage) return;
  const int id = kHostId + joinCounter_;
  lastId_ = id;
  members_[peer] = Member{id, Field(fields, 2)};
  const std::string record =
      "201," + std::to_string(id) + "," + Field(fields, 2) + "," + Field(fields, 3) + ";";
  records_.push_back(record);
  Broadcast(record);

  const int seat = OfferedSeat();
  Unicast(peer, "-10,553,12345,Seat" + std::to_string(seat) + ";");
  Unicast(peer, "200," + std::to_string(id) + "," + kRoomId + ";");
  std::string all;
  for (const std::string& each : records_) all += each;
  Unicast(peer, all);

  const std::string reply = Engine("61," + std::to_string(id) + "*");
  const Batch answer(reply);
  const std::string first = answer.FirstCode();
  const bool carriesTable = reply.size() >= 11 && answer.Has("61") && answer.Has("7") && first != "61" &&
                            first != "7" && first != "6";
  if (seat < 0) {
    Unicast(peer, FreshWelcome() + ";" + reply + Greeting(id));
  } else if (carriesTable) {
    Unicast(peer, reply + Greeting(id));
    Broadcast(getCurrentPlayerState() + ";");
  } else {
    Unicast(peer, FreshWelcome() + Greeting(id));
    Broadcast(getCurrentPlayerState() + reply + ";");
  }
  ++joinCounter_;
}

void ELocalRouter::PeerMessage(const std::string& peer, const std::string& text) {
  const auto member = members_.find(peer);
  if (member == members_.end()) {
    // A device the host has not let in can only ask to join; once it is gone, its request is void.
    if (StartsWith(text, "71")) gone_.insert(peer);
    return;
  }
  // One message, ended by "*": a second one would go unchecked.
  if (text.empty() || text.find(kMessageEnd) != text.size() - 1) return;
  std::vector<std::string> fields = Fields(text.substr(0, text.size() - 1));
  if (fields.empty() || !ActsAsItself(member->second, fields)) return;
  const std::string& code = fields.front();
  if (code == "71") return Leave(peer);
  if (code == "101") return Hello();
  if (code == "69") {
    if (fields.size() != kChatFields) return;
    fields[1] = member->second.name;  // a chat line goes out under its sender's own name
  }
  const int seat = EUtilities::GetIntVal(Field(fields, 2));
  const bool takesOver = code == "62" && standIns_.contains(seat) && SeatOf(member->second.id) == kNoSeat;
  if (takesOver) {
    Engine("66," + std::to_string(seat) +
           "*");  // the computer player gives the seat, and hand, to the person
    SeatFreed(seat);
  }
  TableMessage(peer, JoinFields(fields) + kMessageEnd);
  // A game in play does not wait for the newcomer's ready: the move it owes is asked of it at once.
  if (takesOver && SeatOf(member->second.id) == seat) TableMessage(peer, "68," + std::to_string(seat) + "*");
}

bool ELocalRouter::ActsAsItself(const Member& member, const std::vector<std::string>& fields) const {
  const auto rule = std::find_if(std::begin(kPeerRules), std::end(kPeerRules),
                                 [&fields](const PeerRule& each) { return each.code == fields.front(); });
  if (rule == std::end(kPeerRules)) return false;
  const std::string field = Field(fields, rule->field);
  const int seat = SeatOf(member.id);
  switch (rule->self) {
    case Self::Anyone:
      return true;
    case Self::OwnSeat:
      return seat != kNoSeat && field == std::to_string(seat);
    case Self::OwnId:
      return field == std::to_string(member.id);
    case Self::OwnIdIfGiven:
      return fields.size() <= rule->field || field == std::to_string(member.id);
  }
  return false;
}

void ELocalRouter::Leave(const std::string& peer) {
  const int id = members_.at(peer).id;
  members_.erase(peer);
  gone_.insert(peer);
  if (const int seat = SeatOf(id); seat != kNoSeat) {
    const std::string place = std::to_string(seat);
    seats_.erase(seat);
    Engine("64," + place + "*");  // the player stands up; the reply is not sent
    if (gameOn_) {
      // The game goes on: a computer player plays the hand until someone takes the seat.
      standIns_.insert(seat);
      TableMessage("", "63," + place + "*");
    } else {
      Broadcast(getCurrentPlayerState());
    }
  }
  // Seated or not, the member is no longer among those who watch.
  const std::string watchers = Engine("71," + std::string(kRoomId) + "," + std::to_string(id) + "*");
  if (!watchers.empty()) Broadcast(watchers);
  navigate(action::kDisconnectWifiClient, {{"message", peer}});
}

void ELocalRouter::TableMessage(const std::string& peer, const std::string& text) {
  const std::string reply = Engine(text);
  if (reply.size() < 2) return Broadcast(reply);
  const Batch answer(reply);
  const std::string code = answer.FirstCode();
  if (code == "63") seats_[EUtilities::GetIntVal(answer.Get("63", 1))] = kComputerSeat;
  if (answer.Has("62")) return SeatTaken(peer, reply);
  // A seat left, or became ready: the boxes of the seats change.
  if (answer.Has("66") || answer.Has("64")) {
    SeatFreed(EUtilities::GetIntVal(answer.Get(answer.Has("66") ? "66" : "64", 1)));
    Broadcast(getCurrentPlayerState());
  } else if (answer.Has("71")) {
    SeatFreed(EUtilities::GetIntVal(answer.Get("71", 2)));
    Broadcast(getCurrentPlayerState());
  } else if (answer.Has("68")) {
    Broadcast(getCurrentPlayerState());
  }
  if (code != "63") return Broadcast(reply);
  // A computer player sat down: its ready check may start the game.
  const std::string again = Engine("68" + answer.Get("63", 1));
  Broadcast(getCurrentPlayerState());
  Broadcast(reply.size() < 6 || StartsWith(reply, "99") ? again : reply);
}

/// A spectator took a seat. In a hand, everybody gets the hands as they stand now: the hands of the deal
/// would bring back cards that were played.
void ELocalRouter::SeatTaken(const std::string& peer, const std::string& reply) {
  const Batch answer(reply);
  const int seat = EUtilities::GetIntVal(answer.Get("62", 2));
  if (!seats_.contains(seat)) seats_[seat] = EUtilities::GetIntVal(answer.Get("62", 1));
  if (!peer.empty()) Unicast(peer, FreshWelcome() + ";20," + std::to_string(backgroundId_) + ";");
  Broadcast(getCurrentPlayerState() + reply + ";" + (gameOn_ ? CurrentHands() : ""));
  Broadcast("");
}

void ELocalRouter::SeatFreed(int seat) {
  seats_.erase(seat);
  standIns_.erase(seat);
}

}  // namespace dovrin
