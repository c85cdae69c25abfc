// First-time hints: each kind is shown once, while hints are switched on, and closing one may show the
// next: online 10, 3, 2 (and 1 once the friends strip asked for it), offline 9 then 5, at the table 4
// then 5.
#include <string>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "screens/help/KRMHintsView.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {
namespace {

/// The text every tip is made with; a tip of a known kind shows its own.
constexpr const char* kWelcomeText =
    "Welcome to your first online Dovrin game. "
    "You can wait for players to join or tap the seat labels to add ORVEK.";
constexpr const char* kUnusedCloseText = "abc";
constexpr int kFriendHint = 1;
constexpr int kAddFriendHint = 2;

/// The hint that closing a hint shows next.
struct Chain {
  int closed;
  int next;
};
constexpr Chain kChains[] = {{3, kAddFriendHint}, {4, 5}, {9, 5}, {10, 3}};

bool storedFlag(std::string_view key) { return engine::Settings::getInstance().getStringForKey(key) == "1"; }

}  // namespace

struct KRMDovrinUILayer::HintActions {
  static void showHint(KRMDovrinUILayer& root, const Request& request);
  static void hideHint(KRMDovrinUILayer& root, const Request& request);
  static void showFriendHint(KRMDovrinUILayer& root, const Request& request);
  static void chainFrom(KRMDovrinUILayer& root, int closed);

  static constexpr Route kRoutes[] = {
      {action::kShowHint, &showHint},
      {action::kHideHint, &hideHint},
      {action::kShowFriendHint, &showFriendHint},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::hintRoutes() { return HintActions::kRoutes; }

/// {message} names the hint; {width} and {height} are not used.
void KRMDovrinUILayer::HintActions::showHint(KRMDovrinUILayer& root, const Request& request) {
  logAction(action::kShowHint);
  const std::string pending = "first" + request.text("message");
  if (!storedFlag(setting::kShowHints) || !storedFlag(pending)) return;
  const int hint = request.number("message");
  engine::Ref<KRMHintsView> view = KRMHintsView::create(hint, kWelcomeText);
  if (!view) return;
  root.hintsView_ = view;
  root.lastHint_ = hint;
  view->enableClose(kUnusedCloseText, action::kHideHint);
  root.addPopup(view.get());
  engine::Settings& stored = engine::Settings::getInstance();
  stored.setStringForKey(pending, "0");
  stored.flush();
}

/// The topmost tip still shown is hidden, but stays on the popup stack, and the next of its chain follows. A
/// tip that came while another was up covers it; the one under it closes with the next touch.
void KRMDovrinUILayer::HintActions::hideHint(KRMDovrinUILayer& root, const Request& /*request*/) {
  KRMHintsView* tip = root.shownHint();
  if (tip == nullptr) return;
  tip->setVisible(false);
  engine::Director::getInstance().resume();
  chainFrom(root, tip->getIndex());
}

/// A tip that its popup stack no longer holds is gone, whatever its own flag says.
KRMHintsView* KRMDovrinUILayer::shownHint() const {
  return dynamic_cast<KRMHintsView*>(topmostPopup([this](const engine::Node& popup) {
    return dynamic_cast<const KRMHintsView*>(&popup) && popup.isVisible() &&
           popup.getParent() == popupLayer_.get();
  }));
}

void KRMDovrinUILayer::HintActions::chainFrom(KRMDovrinUILayer& root, int closed) {
  if (closed == kAddFriendHint) {
    if (root.friendHint_ != 1) return;
    requestHint(kFriendHint);
    root.friendHint_ = 0;
    return;
  }
  for (const Chain& chain : kChains) {
    if (chain.closed == closed) requestHint(chain.next);
  }
}

void KRMDovrinUILayer::HintActions::showFriendHint(KRMDovrinUILayer& root, const Request& request) {
  root.friendHint_ = request.number("message");
}

}  // namespace dovrin
