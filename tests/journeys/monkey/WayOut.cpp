/*
 * Judges whether a person could get on from what the app shows now. One walk over the visible
 * nodes of the running scene feeds both the list of touchables and the fingerprint. findWayOut
 * first steps frames until onKnownScreen holds, then presses back and compares fingerprints around
 * each press. It drives the app as it looks, so frames, requests and screens may have moved on
 * when it returns.
 */
#include "tests/journeys/monkey/WayOut.h"

#include <chrono>
#include <functional>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItem.h"
#include "screens/account/KRMGenderSelectionControllerForFacebook.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMProfileController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHowToPlayViewController.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/bridges/KRMAndHttpClient.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr float kScreenWidth = 480;
constexpr float kScreenHeight = 320;
/// A touchable larger than this share of the screen catches touches rather than leads anywhere.
constexpr float kLeadsOnShare = 0.5f;
/// Back presses tried before a screen counts as one with no way out.
constexpr int kBackPresses = 4;
/// Game-clock frames, and real time for the service's answers, given to a screen to settle.
constexpr int kSettleFrames = 600;
// A look walks the whole scene, so it is taken every ten frames rather than after each one.
constexpr int kFramesBetweenLooks = 10;
constexpr double kSettleSeconds = 3;
/// The longest that a web request is waited for.
constexpr double kRequestSeconds = 45;

// A hidden node ends the walk for its whole subtree, even where a child is itself marked visible.
// A parent is visited before its children.
void forEachShown(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
  if (!node.isVisible()) return;
  visit(node);
  for (const engine::Ref<engine::Node>& child : node.getChildren()) forEachShown(*child, visit);
}

// Without a running scene nothing is visited: the list of touchables is empty and the fingerprint
// is 0.
void forEachShown(const std::function<void(engine::Node&)>& visit) {
  if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) forEachShown(*scene, visit);
}

// A menu item is served through its menu, so the dispatcher is asked about the menu, and both must
// be enabled. An item whose direct parent is not a menu does not count.
bool takesTouches(const engine::Node& node) {
  const engine::TouchDispatcher& touches = engine::Director::getInstance().getTouchDispatcher();
  if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
    const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
    return item->isEnabled() && menu && menu->isEnabled() && touches.isRegistered(menu);
  }
  // The menu itself is left out, as its items stand for it; any other node must be registered on
  // its own.
  return dynamic_cast<const engine::Menu*>(&node) == nullptr && touches.isRegistered(&node);
}

bool onScreen(engine::Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= kScreenWidth && point.y <= kScreenHeight;
}

// onKnownScreen accepts only controllers listed here, so a screen added to the root object stays
// unknown, and can be reported as stuck, until its getter joins the list.
std::vector<KRMBaseController*> rootControllers() {
  const KRMDovrinUILayer& root = rootOf();
  return {root.getSplashController(),          root.getLetsPlayController(),
          root.getSignUpController(),          root.getProfileController(),
          root.getCreateGameController(),      root.getJoinGameController(),
          root.getMainMenuController(),        root.getMainScreenController(),
          root.getOfflineSettingsController(), root.getHowToPlayController(),
          root.getStoreController(),           root.getLoginController(),
          root.getEmailSignUpController(),     root.getSocialSignUpController(),
          root.getGenderSelectionController(), root.getSocialGenderSelectionController()};
}

/// Steps frames until a known screen shows, giving web requests their time; false when none comes.
bool settle(App& app) {
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  };
  // Looks before stepping, so an app already on a known screen is not advanced at all.
  for (int frames = 0; !onKnownScreen(); frames += kFramesBetweenLooks) {
    const bool waiting = KRMAndHttpClient::isLoading() && seconds().count() < kRequestSeconds;
    // Giving up needs all three: 600 frames stepped, 3 real seconds gone and no request worth
    // waiting for. Frames can run far faster than real time, so 600 of them may pass before a
    // service answers. A request still loading after 10 seconds keeps the loop going; after 45 it
    // no longer does.
    if (frames >= kSettleFrames && seconds().count() >= kSettleSeconds && !waiting) return false;
    app.step(kFramesBetweenLooks);
  }
  return true;
}

}  // namespace

// The pointers are borrowed from the scene, so use the list before the app steps again or takes a
// touch.
std::vector<Touchable> shownTouchables() {
  std::vector<Touchable> found;
  forEachShown([&found](engine::Node& node) {
    if (!takesTouches(node) || node.getContentSize().width <= 0 || node.getContentSize().height <= 0) return;
    const engine::Rect box = worldBox(node);
    const engine::Vec2 centre{box.midX(), box.midY()};
    if (!onScreen(centre)) return;
    // A 100 by 40 button covers about 0.03 of the screen and leads on; a 240 by 320 panel covers
    // exactly 0.5 and does not.
    const float share = box.size.width * box.size.height / (kScreenWidth * kScreenHeight);
    found.push_back({&node, centre, share < kLeadsOnShare});
  });
  return found;
}

bool onKnownScreen() {
  KRMBaseController* current = rootOf().getCurrentController();
  // Turned away before the search, so that a null entry in the list cannot match a missing
  // controller.
  if (current == nullptr) return false;
  const std::vector<KRMBaseController*> known = rootControllers();
  if (std::find(known.begin(), known.end(), current) == known.end()) return false;
  const std::vector<Touchable> touchables = shownTouchables();
  return std::any_of(touchables.begin(), touchables.end(), [](const Touchable& t) { return t.leadsOn; });
}

std::size_t shownFingerprint() {
  std::size_t print = 0;
  // Multiplying before mixing makes the order of nodes count. Node addresses go in, so prints
  // compare only within one run of the program.
  const auto mix = [&print](std::size_t value) { print = print * 1000003u ^ value; };
  forEachShown([&mix](engine::Node& node) {
    mix(reinterpret_cast<std::uintptr_t>(&node));
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
      mix(std::hash<std::string>()(label->getString()));
    }
  });
  return print;
}

std::optional<std::string> findWayOut(App& app) {
  if (settle(app)) return std::nullopt;
  for (int press = 0; press < kBackPresses; ++press) {
    // Taken right before the press, so that the comparison spans only the press and one frame. If
    // nothing changed, settle gives a slower answer its time before the next press.
    const std::size_t before = shownFingerprint();
    app.pressBack();
    app.step();
    if (shownFingerprint() != before || settle(app)) return std::nullopt;
  }
  return "no known screen after " + std::to_string(kBackPresses) + " back presses, and back changed nothing";
}

}  // namespace dovrin::test
