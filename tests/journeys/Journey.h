// A person's way through the whole app, from the splash, by real touches only: the steps that every journey
// takes (start, skip sign-up, choose the game's length, start it, play it, leave it) and what it looks at
// on the way (the screen shown, the table, the hints). Every wait is on the app's own clock, and a step that
// does not lead where it should fails the test with what the screen showed.
//
//   Journey journey;
//   journey.startFromSplash();
//   journey.skipSignUp();
//   journey.chooseScore("21");
//   journey.createGame();
//   journey.playToGameOver();
//
// The deal and the player's choices are seeded, so that a journey plays the same game on every run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"
#include "tests/support/TouchPlayer.h"

namespace dovrin {
class KRMDovrinGameLayer;
class KRMOptionsPicker;
class KRMSettingsPopup;
}  // namespace dovrin

namespace dovrin::test {

class Journey {
 public:
  /// Game-clock time within which a screen follows a tap.
  static constexpr float kStepSeconds = 5;
  /// Far more game-clock time than a game to 21 takes, so that a stuck table fails rather than hangs.
  static constexpr float kGameSeconds = 3600;
  /// Game-clock time within which the player gets a turn and takes it.
  static constexpr float kMoveSeconds = 120;

  Journey() : Journey(App::Options()) {}
  explicit Journey(const App::Options& options);
  ~Journey();
  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  /// Forgets what earlier apps of this process stored (language, sound, hints, sign-in), as on a first
  /// launch on a new device.
  static void forgetStoredChoices();

  App& app() { return app_; }
  KRMDovrinUILayer& root() { return rootOf(); }

  /// Whether the screen of that controller class is the current one.
  template <class Controller>
  bool on() {
    return currentScreen<Controller>() != nullptr;
  }
  /// Steps the clock until the screen of that controller class is current; false when it does not come.
  template <class Controller>
  bool reach() {
    return app_.stepUntil([this] { return on<Controller>(); }, kStepSeconds);
  }

  /// Taps the splash's start button and waits for the sign-up screen.
  void startFromSplash();
  /// Taps the sign-up screen's skip button and waits for the offline settings.
  void skipSignUp();
  /// Drags the offline settings' score wheel until `score` stands in its middle.
  void chooseScore(std::string_view score);
  /// Taps the offline settings' start button and waits until the table is what is seen.
  void createGame();
  /// The table scene in the lobby's view port, or null.
  KRMDovrinGameLayer* scene();
  /// Whether a table is open and the menus are hidden over it.
  bool atTable();

  /// The kind of the hint on screen, if one is shown.
  std::optional<int> hintShown();
  /// Closes the hint on screen with its close button, noting its kind; false when none is shown.
  bool closeHint();
  /// Every hint closed so far, in order.
  const std::vector<int>& hintsSeen() const { return hintsSeen_; }

  /// Plays the table by touches, closing hints, until the game-over sheet names a winner.
  void playToGameOver();
  /// Plays until `done` holds or the game is over; false when neither came.
  bool playUntil(const std::function<bool()>& done, float seconds = kGameSeconds);
  /// Plays until the player has played `count` more cards.
  bool playCards(int count = 1);
  /// The player at the table, with its counts of moves.
  TouchPlayer& player() { return *player_; }

  /// Opens the table's settings with its button and returns the popup.
  KRMSettingsPopup* openTableSettings();
  /// Quits the table through its settings and the question that follows, and waits for the menus.
  void quitTable();

  /// The first node of that class under `root` (the running scene when null) that is shown.
  template <class T>
  T* findShown(engine::Node* root = nullptr) {
    return dynamic_cast<T*>(
        findShownIf([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }, root));
  }

  /// What the screen shows, for a failing step.
  std::string onScreen() const;

 private:
  engine::Node* findShownIf(const std::function<bool(engine::Node&)>& wanted, engine::Node* root);

  App app_;
  std::unique_ptr<TouchPlayer> player_;
  std::vector<int> hintsSeen_;
};

}  // namespace dovrin::test
