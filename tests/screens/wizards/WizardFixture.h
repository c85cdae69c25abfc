// The create-game and instant-play wizards shown alone over the app, in English or Arabic, and walked by
// real touches: the wheels turned by a finger, the next and back buttons tapped, a location card tapped.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Ref.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameView.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "tests/screens/setup/SetupFixture.h"
#include "tests/support/Screens.h"

namespace dovrin::test {

/// One option of a wheel is this wide: a turn by it moves the next option onto the centre.
inline constexpr float kOption = 70;

class WizardTest : public SetupTest {
 protected:
  explicit WizardTest(const std::string& language);

  /// The wizard, for an online or a WiFi table.
  KRMCreateGameView& showCreate(bool wifi);
  KRMJoinGameView& showJoin(bool wifi);

  /// Turns the wheel by dx with a finger on its middle and waits until it stands still.
  void turnWheel(KRMOptionsPicker& picker, float dx);
  void tapNext(KRMCreateGameView& view);
  void tapBack(KRMCreateGameView& view);
  /// Next twice, until the location picker shows.
  void toLocationPage(KRMCreateGameView& view);
  /// Taps the card of the location at `index` and waits until the strip rests.
  void tapLocation(KRMCreateGameView& view, int index);
  /// Taps the node and gives the request of that action that the tap posted, or none.
  Request tapForRequest(const engine::Node& node, std::string_view action);
  /// The last request of that action since the test began, or none.
  Request lastRequest(std::string_view action) const;

  engine::Ref<KRMCreateGameViewController> create_;
  engine::Ref<KRMJoinGameViewController> join_;
};

/// Whether the node and all its ancestors are visible and it hangs in the running scene.
bool onScreen(const engine::Node* node);

}  // namespace dovrin::test
