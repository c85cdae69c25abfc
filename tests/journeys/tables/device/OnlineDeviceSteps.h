// The steps that an app on the online road takes when told, each as a member takes it on the screen:
// register, create a table or arrive at one by instant play, seat the computer player, say ready, play,
// and the waits for what the service and the other members do. Every wait is on real time, since the
// service and the other apps run in real time however fast this app's frame clock goes; while a web request
// is in flight the clock is held, as a person's screen would wait for it.
//
//   register EMAIL NICK   the splash, the e-mail form, the avatar and the nickname, up to the online menu
//   create                the menu's create button and every page of the wizard, to the table
//   instant               the menu's join button and every page of the instant-play wizard, to the table
//   robot SEAT            the free seat's button and the computer player
//   sit SEAT              the free seat's sit button, for a member who arrived watching: the seat
//                         taken, in this table's numbering
//   ready                 the ready button, when the table shows it
//   play | pause          plays the seat from now on, or stops
//   await-tricks N        waits until this app has seen N whole tricks
//   await-over            waits for the game-over sheet and its winnings: "red" or "blue", then the
//                         grape leaves won
//   await-lost            waits for the message that the connection is gone: its text id
//   reconnect             the message's Reconnect button, until the table is back and deals again
//   played                how many cards this app played by touch
//   seat                  the seat this app plays, -1 while it watches
//   record                the tricks and scores seen: "tricks=...;... scores=...;..."
//   texts                 what the screen shows
//   picture PATH          the screen, drawn into a PNG file
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/journeys/Journey.h"
#include "tests/journeys/wifi/device/DeviceDriver.h"
#include "tests/journeys/wifi/device/TableRecord.h"

namespace engine {
class EditBox;
}  // namespace engine

namespace dovrin::test {

class OnlineDeviceSteps : public DeviceDriver {
 public:
  /// An app told the service at that loopback port.
  explicit OnlineDeviceSteps(const std::string& servicePort, long seed);
  ~OnlineDeviceSteps() override;

  /// Takes one step; the reply says what came of it.
  Reply run(const std::string& line) override;
  /// One frame of the clock: the seat is played when the app plays, and the table is recorded.
  void frame() override;
  /// Whether the app has work between steps (it plays), so that it should not wait for input.
  bool busy() const override { return playing_; }

 private:
  using Step = Reply (OnlineDeviceSteps::*)(const std::string& argument);
  struct Command {
    const char* name;
    Step step;
  };

  /// Settles on the screen of that controller class, closing any hint that comes up.
  template <class Controller>
  bool reach();
  void typeInto(engine::EditBox& box, const std::string& text);
  Reply toTable(bool create);

  Reply registerMember(const std::string& argument);
  Reply create(const std::string& argument);
  Reply instant(const std::string& argument);
  Reply robot(const std::string& argument);
  Reply sit(const std::string& argument);
  Reply ready(const std::string& argument);
  Reply play(const std::string& argument);
  Reply pause(const std::string& argument);
  Reply awaitTricks(const std::string& argument);
  Reply awaitHands(const std::string& argument);
  Reply askDraw(const std::string& argument);
  Reply vote(const std::string& argument);
  Reply awaitNewGame(const std::string& argument);
  Reply awaitOver(const std::string& argument);
  Reply awaitLost(const std::string& argument);
  Reply reconnect(const std::string& argument);
  Reply played(const std::string& argument);
  Reply seat(const std::string& argument);
  Reply record(const std::string& argument);
  Reply texts(const std::string& argument);
  Reply picture(const std::string& argument);

  static const Command kCommands[];

  TableRecord record_;
  bool playing_ = false;
};

}  // namespace dovrin::test
