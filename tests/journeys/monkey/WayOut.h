// What a person sees as a way on from a screen: the nodes that take a touch (enabled menu items in enabled
// menus, edit boxes, and every other node that the touch dispatcher serves, such as cards and tiles), and
// whether the app shows a known screen. A screen is known when the current controller is one of the root
// object's and a touchable smaller than half the screen is shown (a whole-screen layer only blocks).
// `findWayOut` lets frames run and presses back, a bounded number of times, until a known screen comes or a
// press of back changes what is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/scene/Node.h"
#include "tests/support/App.h"

namespace dovrin::test {

struct Touchable {
  engine::Node* node = nullptr;
  /// The middle of its box, in design space.
  engine::Vec2 centre;
  /// Small enough to be a button rather than a layer that catches every touch.
  bool leadsOn = false;
};

/// Every node on screen that would take a touch at its middle, in drawing order.
std::vector<Touchable> shownTouchables();
/// The current controller is one of the root object's, and something that leads on is shown.
bool onKnownScreen();
/// A summary of what is shown: it changes when a node comes, goes or changes its text.
std::size_t shownFingerprint();
/// Nothing when a known screen comes within bounded frames and back presses, or a back press changes what
/// is shown; else what was seen.
std::optional<std::string> findWayOut(App& app);

}  // namespace dovrin::test
