// The player at seat 0 of an offline table, acting only through the screen and choosing at random, as a
// newcomer might: a bid one above the lowest (dragging the marker a step) two times in five, else a pass;
// a trump; a card among those that rise when touched; every claim the table offers; and the score sheet
// closed between hands. The choices come from a seeded generator, so that a seeded deal plays the same
// game on every run. It reads the table's texts in the language the app shows.
#pragma once

#include <functional>
#include <random>

#include "tests/support/App.h"

namespace dovrin {
class KRMDovrinGameLayer;
}  // namespace dovrin

namespace dovrin::test {

class TouchPlayer {
 public:
  /// The table scene that the player sees now, or null while there is none.
  using SceneOf = std::function<KRMDovrinGameLayer*()>;

  TouchPlayer(App& app, SceneOf scene, long seed);

  /// One action when the screen offers one; false when it offers none.
  bool act();
  /// Starts the choices afresh from `seed`.
  void reseed(long seed) { random_.seed(static_cast<std::mt19937::result_type>(seed)); }
  /// Whether the game-over sheet names a winner.
  bool sawGameOver() const;

  int bidsByDrag = 0;
  int passes = 0;
  int trumpsNamed = 0;
  int cardsPlayed = 0;
  int claims = 0;
  int sheetsClosed = 0;

 private:
  bool closeScoreSheet(KRMDovrinGameLayer& scene);
  bool bid(KRMDovrinGameLayer& scene);
  bool nameTrump();
  bool claim(KRMDovrinGameLayer& scene);
  bool playCard(KRMDovrinGameLayer& scene);

  App& app_;
  SceneOf scene_;
  std::mt19937 random_;
};

/// Whether the node and every one of its ancestors is visible.
bool shownOnScreen(const engine::Node* node);

}  // namespace dovrin::test
