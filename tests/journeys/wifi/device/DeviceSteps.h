// The steps that a WiFi device takes when told, each as a person takes it on the screen: start the app and
// open WiFi play, host a room or join one found nearby, let a newcomer in or not, seat the computer player,
// say ready, chat, play, and the waits for what the other devices do. Every wait is on real time, since the
// other devices and the sockets run in real time however fast this device's frame clock goes.
//
//   start              the splash, sign-up skipped, the player's name, the WiFi tile
//   host               the local menu's create button and every page of the wizard, to the table
//   join NAME          the local menu's join button, NAME's game in the list, the wizard: "table" or
//   "refused" admit yes|no NAME  waits for the question about NAME and answers it robot SEAT         the free
//   seat's button and the computer player's ready              the ready button, when the table shows it play
//   | pause       plays the seat from now on, or stops await-over         waits for the game-over sheet:
//   "red" or "blue" await-cards N      waits until this device has played N cards in all await-tricks N waits
//   until this device has seen N whole tricks await-lost         waits for the message that the room is gone,
//   closes it, waits for a working menu chat TEXT          the chat button, the text typed, Enter await-chat
//   TEXT    waits for a chat line that ends with TEXT record             the tricks and scores seen:
//   "tricks=...;... scores=...;..." seat               the seat this device plays, -1 while it watches texts
//   what the screen shows
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/journeys/Journey.h"
#include "tests/journeys/wifi/device/DeviceDriver.h"
#include "tests/journeys/wifi/device/TableRecord.h"

namespace dovrin::test {

class DeviceSteps : public DeviceDriver {
 public:
  struct Options {
    std::string name;
    std::string language;
    std::string port;
    std::string address;
    long seed = 1;
  };
  explicit DeviceSteps(const Options& options);
  ~DeviceSteps() override;

  /// Takes one step; the reply says what came of it.
  Reply run(const std::string& line) override;
  /// One frame of the clock: the seat is played when the device plays, and the table is recorded.
  void frame() override;
  /// Whether the device has work between steps (it plays), so that it should not wait for input.
  bool busy() const override { return playing_; }

 private:
  using Step = Reply (DeviceSteps::*)(const std::string& argument);
  struct Command {
    const char* name;
    Step step;
  };

  Reply start(const std::string& argument);
  Reply host(const std::string& argument);
  Reply join(const std::string& argument);
  Reply admit(const std::string& argument);
  Reply robot(const std::string& argument);
  Reply sit(const std::string& argument);
  Reply ready(const std::string& argument);
  Reply play(const std::string& argument);
  Reply pause(const std::string& argument);
  Reply awaitOver(const std::string& argument);
  Reply awaitCards(const std::string& argument);
  Reply awaitTricks(const std::string& argument);
  Reply awaitLost(const std::string& argument);
  Reply chat(const std::string& argument);
  Reply awaitChat(const std::string& argument);
  Reply record(const std::string& argument);
  Reply seat(const std::string& argument);
  Reply texts(const std::string& argument);

  bool findGame(const std::string& row);
  static const Command kCommands[];

  std::string name_;
  TableRecord record_;
  bool playing_ = false;
};

}  // namespace dovrin::test
