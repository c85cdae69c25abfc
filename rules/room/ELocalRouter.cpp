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

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

/// The lobby's message marker, with the lobby code at the fifth character.
bool IsLobbyMessage(std::string_view text, std::string_view code) {
  return StartsWith(text, "-10") && text.substr(4, code.size()) == code;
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
  return reply;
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
  const std::string f0 = Field(fields, 0), f1 = Field(fields, 1), f2 = Field(fields, 2),
                    f3 = Field(fields, 3);
  if (f1 == "200") return Join(fields);
  if (f0 == "71") {
    if (f2 == "5000*") Broadcast("71,12345,5000;");
    return;
  }
  if (f0 == "64" && f1 == "-1*") return;
  if (f1 == "71") return ClientQuits(fields);
  if (StartsWith(text, "102") || IsLobbyMessage(text, "553")) return;
  if (IsLobbyMessage(text, "550")) return Broadcast("-10,550,CreateGameGranted,12345;");
  if (StartsWith(text, "101")) {
    if (!tableSent_) Broadcast(FreshWelcome() + ";20," + std::to_string(backgroundId_) + ";");
    tableSent_ = true;
    return;
  }
  TableMessage(fields, text);
}

/// An accepted join request: the peer label, "200", the joiner's name and gender.
void ELocalRouter::Join(const std::vector<std::string>& fields) {
  const std::string& peer = fields[0];
  const int id = kHostId + joinCounter_;
  lastId_ = id;
  const std::string record =
      "201," + std::to_string(id) + "," + Field(fields, 2) + "," + Field(fields, 3) + ";";
  records_.push_back(record);
  Broadcast(record);

  int seat = -1;
  for (int candidate = 1; candidate <= kLastSeat && seat < 0; ++candidate) {
    if (!seats_.contains(candidate)) seat = candidate;
  }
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

/// A joined device quits: the peer label, "71", the game id and the member id followed by "*".
void ELocalRouter::ClientQuits(const std::vector<std::string>& fields) {
  const std::string& memberField = Field(fields, 3);
  if (memberField == "5000*") {
    Broadcast("71,12345,5000;");
  } else {
    const int memberId = EUtilities::GetIntVal(memberField.substr(0, memberField.find('*')));
    const auto seat = std::find_if(seats_.begin(), seats_.end(),
                                   [memberId](const auto& entry) { return entry.second == memberId; });
    if (seat != seats_.end()) {
      const int freed = seat->first;
      seats_.erase(seat);
      Engine("64," + std::to_string(freed) + "*");  // the player stands up; the reply is not sent
      Broadcast(getCurrentPlayerState());
    }
  }
  navigate(action::kDisconnectWifiClient, {{"message", fields[0]}});
}

void ELocalRouter::TableMessage(const std::vector<std::string>& fields, const std::string& text) {
  const std::string reply = Engine(text);
  if (reply.size() < 2) return Broadcast(reply);
  const Batch answer(reply);
  const std::string code = answer.FirstCode();
  if (code == "63") seats_[EUtilities::GetIntVal(answer.Get("63", 1))] = kComputerSeat;
  if (code == "43" || code == "41") {
    const size_t hands = reply.find(";7");
    handsText_ = hands == std::string::npos ? reply : reply.substr(hands + 1);
  }
  if (answer.Has("62")) {  // a spectator took a seat
    const int seat = EUtilities::GetIntVal(answer.Get("62", 2));
    if (!seats_.contains(seat)) seats_[seat] = EUtilities::GetIntVal(answer.Get("62", 1));
    if (StartsWith(fields[0], "/"))
      Unicast(fields[0], FreshWelcome() + ";20," + std::to_string(backgroundId_) + ";");
    Broadcast(getCurrentPlayerState() + reply + ";" + (handsText_.size() >= 6 ? handsText_ + ";" : ""));
    return Broadcast("");
  }
  // A seat left, or became ready: the boxes of the seats change.
  if (answer.Has("66") || answer.Has("64")) {
    seats_.erase(EUtilities::GetIntVal(answer.Get(answer.Has("66") ? "66" : "64", 1)));
    Broadcast(getCurrentPlayerState());
  } else if (answer.Has("71")) {
    seats_.erase(EUtilities::GetIntVal(answer.Get("71", 2)));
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

}  // namespace dovrin
