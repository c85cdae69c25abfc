// A seeded monkey: from a seed it picks one event after another among what a careless person does to the
// app (a tap on a shown touchable or on any point, a drag, text typed into a shown edit box, the back key,
// frames let run) and events that the test adds, such as a service that dies. It remembers the last events
// in words, to be printed with the seed when something goes wrong, so that the run can be replayed.
#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/App.h"

namespace dovrin::test {

class Monkey {
 public:
  /// How many of the last events are kept in words.
  static constexpr std::size_t kRemembered = 40;

  explicit Monkey(unsigned long seed);

  /// An event of the test's own, picked `weight` times in a thousand; `run` returns false when it does not
  /// apply now, and then nothing is done.
  void addEvent(std::string name, unsigned weight, std::function<bool()> run);
  /// Picks and does one event.
  void act(App& app);

  /// Remembers something that happened between events, such as the app started again.
  void note(std::string what) { remember(std::move(what)); }
  long events() const { return events_; }
  /// The last events, oldest first, a line each.
  std::string lastEvents() const;

 private:
  struct Extra {
    std::string name;
    unsigned weight;
    std::function<bool()> run;
  };

  bool actExtra(unsigned roll);
  void tapTouchable(App& app);
  void tapAnywhere(App& app);
  void drag(App& app);
  void typeText(App& app);
  void pressBack(App& app);
  void letFramesRun(App& app);
  void remember(std::string event);
  engine::Vec2 anyPoint();
  int between(int low, int high);

  std::mt19937 random_;
  std::vector<Extra> extras_;
  std::deque<std::string> last_;
  long events_ = 0;
};

}  // namespace dovrin::test
