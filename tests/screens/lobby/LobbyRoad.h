// What the tests of the lobby and game actions share: waiting on the Java side's callbacks while the app
// runs, the popups on the root object's stack, and a game service that listens on the loopback interface
// or a port where nothing does.
#pragma once

#include <functional>
#include <vector>

#include "foundation/kit/KRMPopupView.h"
#include "tests/support/App.h"

namespace dovrin::test {

/// Steps the frame clock a frame at a time until `done` holds, waiting between frames for what the Java
/// side hands over (a connection, a failed attempt); false when `seconds` of real time pass first.
bool waitFor(App& app, const std::function<bool()>& done, float seconds = 10);

/// The root object's popups of that type, bottom first.
std::vector<KRMPopupView*> popupsOfType(int type);

/// Signs a member in as far as the lobby needs: the member id, and the game service at the loopback port.
void signInFor(int port);

}  // namespace dovrin::test
