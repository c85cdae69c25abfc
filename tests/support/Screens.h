// What tests of the screens reach through the running app: the root object of every screen, the current
// screen, and the navigation requests that the screens post.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/kit/KRMButton.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Node.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin::test {

/// The root object of the app that runs now; the test fails when there is none.
KRMDovrinUILayer& rootOf();

/// The current screen's controller, as its class, or null when another screen is shown.
template <class Controller>
Controller* currentScreen() {
  return dynamic_cast<Controller*>(rootOf().getCurrentController());
}

/// Where the node's content box is drawn, in design space.
engine::Rect worldBox(const engine::Node& node);
/// The same, less the hundredth by which a button's idle wobble may grow it.
engine::Rect stillBox(const engine::Node& node);
/// "(x0, y0) to (x1, y1)", for a failing test's message.
std::string describe(const engine::Rect& box);

/// The one item of a button, which is what shows and takes the touch; null without a button.
const engine::Node* itemOf(const KRMButton* button);

/// The named parts of a screen, for a layout check.
using ScreenParts = std::vector<std::pair<std::string, const engine::Node*>>;
/// Every part is found, lies wholly on the 480 x 320 screen and clear of every other (by `stillBox`).
void expectOnScreenAndApart(const ScreenParts& parts);

/// Records the "action" of every navigation request posted while it lives, in order.
class NavigationLog {
 public:
  NavigationLog();
  ~NavigationLog();
  NavigationLog(const NavigationLog&) = delete;
  NavigationLog& operator=(const NavigationLog&) = delete;

  const std::vector<std::string>& actions() const { return actions_; }
  /// The requests themselves, for their keys.
  const std::vector<engine::Ref<engine::Dictionary>>& requests() const { return requests_; }
  bool saw(std::string_view action) const;
  void clear();

 private:
  engine::Ref<engine::Object> observer_;
  std::vector<std::string> actions_;
  std::vector<engine::Ref<engine::Dictionary>> requests_;
};

}  // namespace dovrin::test
